#include "engine/physics/contacts.h"

#include "engine/base/fault.h"
#include "engine/physics/presence.h"
#include "engine/physics/rigidbody.h"
#include "engine/physics/shape.h"
#include "engine/scene/scenes.h"

struct ContactDelivery {
  using Step = void (Component::*)(Collider&);

  static constexpr Step ENTER = &Component::OnContactEnter;
  static constexpr Step STAY = &Component::OnContactStay;
  static constexpr Step EXIT = &Component::OnContactExit;

  static void ToBothSides(Step step, Collider& first, Collider& second) {
    ToSide(step, first, second);
    ToSide(step, second, first);
  }

  static void ToSide(Step step, Collider& own, Collider& other) {
    Node& node = own.GetNode();
    const Ref<Rigidbody> body = node.GetInParents<Rigidbody>();
    ToNode(step, node, other);
    if (body && &body->GetNode() != &node) ToNode(step, body->GetNode(), other);
  }

  static void ToNode(Step step, const Node& node, Collider& other) {
    // By index, since a component may add another.
    for (std::size_t i = 0, count = node.Components().size(); i < count; ++i) {
      Component& component = *node.Components()[i];
      if (!component.IsLive() || component.IsDestroyed() || !node.IsActiveInHierarchy()) continue;
      RunGuarded(&component, [&] { (component.*step)(other); });
    }
  }
};

namespace {

// A move up to this long in one step is travel, and is checked along its way in strides.
constexpr float LONGEST_TRAVEL = 80;
constexpr float STRIDE = 8;

struct Candidate {
  std::uint64_t id;
  const Collider* collider;
  Shape shape;
  Vec2 travel;
  Rect reach;  // all that it has covered in this step
};

bool MetOnTheWay(const Candidate& a, const Candidate& b) {
  const Vec2 wayBack = a.travel - b.travel;
  const int strides = static_cast<int>(std::ceil(glm::length(wayBack) / STRIDE));
  for (int i = 1; i < strides; ++i) {
    if (a.shape.Overlaps(b.shape, wayBack * (static_cast<float>(i) / static_cast<float>(strides)))) return true;
  }
  return false;
}

bool ShareABody(const Collider& a, const Collider& b) {
  const Ref<Rigidbody> body = a.GetNode().GetInParents<Rigidbody>();
  return body && body == b.GetNode().GetInParents<Rigidbody>();
}

}  // namespace

void Contacts::Add(Collider& collider) { _members.emplace(_nextId++, Member{collider}); }

void Contacts::Remove(const Collider& collider) {
  std::erase_if(_members, [&](const auto& member) { return member.second.collider == &collider; });
  EndIf([&](const Key&, const Pair& pair) { return pair.first == &collider || pair.second == &collider; });
}

std::vector<Collider*> Contacts::Colliders() const {
  std::vector<Collider*> colliders;
  for (const auto& [id, member] : _members) {
    if (IsPresent(member.collider.Get())) colliders.push_back(member.collider.Get());
  }
  return colliders;
}

void Contacts::Update() {
  const std::vector<Key> found = FindTouching();
  EndIf([&](const Key& key, const Pair&) { return !std::ranges::binary_search(found, key); });

  for (const Key& key : found) {
    const Ref<Collider> first = Present(key.first), second = Present(key.second);
    if (!first || !second) continue;
    const bool isNew = _touching.try_emplace(key, first, second).second;
    _isDelivering = true;
    ContactDelivery::ToBothSides(isNew ? ContactDelivery::ENTER : ContactDelivery::STAY, *first, *second);
    _isDelivering = false;
    DeliverExits();
  }
}

std::vector<Contacts::Key> Contacts::FindTouching() {
  std::vector<Candidate> candidates;
  candidates.reserve(_members.size());
  for (auto& [id, member] : _members) {
    const Collider* collider = member.collider.Get();
    const std::optional<Vec2> from = std::exchange(member.lastPosition, std::nullopt);
    const std::optional<Shape> shape = IsPresent(collider) ? Shape::Of(*collider) : std::nullopt;
    if (!shape) continue;
    const Vec2 to = member.lastPosition.emplace(collider->GetNode().WorldPosition());
    const Vec2 travel = from && glm::distance(*from, to) <= LONGEST_TRAVEL ? to - *from : Vec2();
    const auto [min, max] = shape->Bounds();
    candidates.push_back({id, collider, *shape, travel, {glm::min(min, min - travel), glm::max(max, max - travel)}});
  }

  std::vector<const Candidate*> leftToRight;
  leftToRight.reserve(candidates.size());
  for (const Candidate& candidate : candidates) leftToRight.push_back(&candidate);
  std::ranges::sort(leftToRight, {}, [](const Candidate* candidate) { return candidate->reach.min.x; });

  std::vector<Key> found;
  for (auto left = leftToRight.begin(); left != leftToRight.end(); ++left) {
    const Candidate& a = **left;
    for (auto right = left + 1; right != leftToRight.end() && (*right)->reach.min.x <= a.reach.max.x; ++right) {
      const Candidate& b = **right;
      if (b.reach.min.y > a.reach.max.y || a.reach.min.y > b.reach.max.y) continue;
      const Key key = std::minmax(a.id, b.id);
      const bool touch = a.shape.Overlaps(b.shape) || (!_touching.contains(key) && MetOnTheWay(a, b));
      if (touch && !ShareABody(*a.collider, *b.collider)) found.push_back(key);
    }
  }
  std::ranges::sort(found);
  return found;
}

Ref<Collider> Contacts::Present(Id id) const {
  const auto member = _members.find(id);
  return member != _members.end() && IsPresent(member->second.collider.Get()) ? member->second.collider : nullptr;
}

template <class Predicate>
void Contacts::EndIf(Predicate hasEnded) {
  std::erase_if(_touching, [&](const auto& contact) {
    if (!hasEnded(contact.first, contact.second)) return false;
    if (!Scenes::IsUnloading()) _exits.push_back(contact.second);
    return true;
  });
  DeliverExits();
}

void Contacts::DeliverExits() {
  if (std::exchange(_isDelivering, true)) return;
  while (!_exits.empty()) {
    const auto [first, second] = _exits.front();
    _exits.pop_front();
    if (first && second) ContactDelivery::ToBothSides(ContactDelivery::EXIT, *first, *second);
  }
  _isDelivering = false;
}
