/*
 * Keeps the tree of nodes, in which a parent owns its children, along with their activity and
 * transforms. A change of activity is spread through the whole branch before components hear of
 * it, so their steps see a settled state. World transforms are worked out on demand and marked
 * stale down the branch. The root is the node without a parent, and Parent() hides it from its
 * children.
 */
#include "engine/scene/node.h"

#include "engine/base/fault.h"
#include "engine/routine/running_routine.h"
#include "engine/scene/world.h"

Ref<Node> Node::Create(std::string name, Ref<Node> parent) {
  Node& node = (parent ? *parent : World::Current().Root()).AddChild(std::move(name));
  node.RefreshActivity();
  return node;
}

void Node::Destroy() {
  if (!std::exchange(_destroyed, true)) World::Current().Doom(*this);
}

bool Node::IsDestroyed() const { return _destroyed || (_parent && _parent->IsDestroyed()); }

void Node::KeepAcrossScenes() {
  SetParent({});
  _persistent = true;
}

std::string Node::Path() const { return Parent() ? _parent->Path() + "/" + _name : _name; }

void Node::SetActive(bool active) {
  if (active != std::exchange(_active, active)) RefreshActivity();
}

void Node::RefreshActivity() {
  std::vector<Component*> changed;
  PropagateActivity(changed);
  // Ends the branch's routines before its components get OnDisable. StopIf skips routines whose
  // owner is gone, so the owner can be dereferenced here.
  if (!_activeInHierarchy && !changed.empty()) {
    Routines::StopIf([](const RunningRoutine& routine) {
      return !static_cast<const Component&>(*routine.owner).GetNode().IsActiveInHierarchy();
    });
  }
  for (Component* component : changed) component->Refresh();
}

void Node::PropagateActivity(std::vector<Component*>& changed) {
  const bool on = _active && _parent->_activeInHierarchy;
  // If this node's state stays the same, nothing below it can change, so the descent ends. A child
  // that is itself switched off stops it in the same way.
  if (on == std::exchange(_activeInHierarchy, on)) return;
  for (const auto& component : _components) changed.push_back(component.get());
  for (const auto& child : _children) child->PropagateActivity(changed);
}

Node& Node::AddChild(std::string name) {
  Node& child = *_children.emplace_back(new Node);
  child._name = std::move(name);
  child._parent = this;
  return child;
}

Component& Node::Attach(const ComponentType& type) {
  Component& component = *_components.emplace_back(type.create());
  // Set only after the constructor has run, so GetNode and ClassName cannot be used inside it.
  component._node = this;
  component._type = &type;
  return component;
}

// Leaves _parent as it was. The caller must put the node into a child list again and set _parent
// if that list is another node's.
std::unique_ptr<Node> Node::Detach() {
  const auto place = _parent->_children.begin() + SiblingIndex();
  std::unique_ptr<Node> self = std::move(*place);
  _parent->_children.erase(place);
  World::Current().NoteTreeChange();
  return self;
}

Ref<Node> Node::Parent() const { return _parent && _parent->_parent ? _parent : nullptr; }

void Node::SetParent(Ref<Node> parent, Keep keep) {
  Node& next = parent ? *parent : World::Current().Root();
  if (&next == _parent) return;
  // Under its own descendant, the branch would own itself and be cut off from the root.
  if (next.IsWithin(*this)) throw EngineError(Path() + " cannot go under itself");

  // Taken before the move, since they depend on the old parent.
  const Vec2 position = WorldPosition();
  const Vec2 scale = WorldScale();
  const float rotation = WorldRotation();
  next._children.push_back(Detach());
  _parent = &next;
  InvalidateTransform();
  if (keep == Keep::World) {
    SetWorldPosition(position);
    SetWorldRotation(rotation);
    // A zero on either axis cannot be divided out, so the local scale then stays. A world scale of
    // 2 under a parent of 4 becomes a local 0.5.
    const Vec2 outer = next.WorldScale();
    if (outer.x != 0 && outer.y != 0) SetScale(scale / outer);
  }
  // Comes last, so that component steps find the node in its new place.
  RefreshActivity();
}

bool Node::IsWithin(const Node& ancestor) const {
  return this == &ancestor || (_parent && _parent->IsWithin(ancestor));
}

Ref<Node> Node::Child(int index) const {
  if (index < 0 || index >= ChildCount()) throw EngineError(fmt::format("{} has no child {}", Path(), index));
  return *_children[index];
}

std::vector<Ref<Node>> Node::Children() const {
  std::vector<Ref<Node>> children;
  children.reserve(_children.size());
  for (const auto& child : _children) children.emplace_back(*child);
  return children;
}

Ref<Node> Node::Find(std::string_view path) const {
  const std::size_t slash = path.find('/');
  for (const auto& child : _children) {
    // Only the first child with a matching name is followed; a later one of the same name is not
    // tried.
    if (child->_name != path.substr(0, slash)) continue;
    return slash == std::string_view::npos ? Ref<Node>(*child) : child->Find(path.substr(slash + 1));
  }
  return {};
}

int Node::SiblingIndex() const {
  const auto& siblings = _parent->_children;
  return static_cast<int>(std::ranges::find(siblings, this, &std::unique_ptr<Node>::get) - siblings.begin());
}

void Node::SetSiblingIndex(int index) {
  std::unique_ptr<Node> self = Detach();
  // The index counts places after the node is taken out: moving a to 1 in [a, b, c] gives [b, a,
  // c]. Too large an index means the end.
  _parent->_children.insert(_parent->_children.begin() + std::clamp(index, 0, _parent->ChildCount()), std::move(self));
}

void Node::SetPosition(Vec2 position) {
  _position = position;
  InvalidateTransform();
}

void Node::SetScale(Vec2 scale) {
  _scale = scale;
  InvalidateTransform();
}

void Node::SetRotation(float degrees) {
  _rotation = WrapDegrees(degrees);
  InvalidateTransform();
}

void Node::InvalidateTransform() {
  // Nothing below a stale node can be fresh.
  if (std::exchange(_transformIsStale, true)) return;
  for (const auto& child : _children) child->InvalidateTransform();
}

const Affine& Node::WorldTransform() const {
  // Asking the parent refreshes stale ancestors too, which keeps the rule that InvalidateTransform
  // relies on. The root keeps its stored transform.
  if (std::exchange(_transformIsStale, false) && _parent) {
    _worldTransform = _parent->WorldTransform() * Affine::From(_position, _rotation, _scale);
  }
  return _worldTransform;
}

void Node::SetWorldPosition(Vec2 position) { SetPosition(_parent->ToLocal(position)); }

namespace {

// A mirrored parent turns its children the other way.
float TurningSense(const Node& parent) {
  // One negative axis mirrors, while two amount to a half turn: (-1, 1) gives -1 and (-1, -1)
  // gives 1.
  const Vec2 scale = parent.WorldScale();
  return (scale.x < 0) != (scale.y < 0) ? -1.0f : 1.0f;
}

}  // namespace

float Node::WorldRotation() const {
  return _parent ? WrapDegrees(_parent->WorldRotation() + _rotation * TurningSense(*_parent)) : 0;
}

void Node::SetWorldRotation(float degrees) {
  // Reverses WorldRotation, since multiplying by the same sign twice cancels it. Under a mirrored
  // parent at 30 degrees, a world angle of 50 is stored as -20, and 30 + -20 * -1 is 50 again.
  SetRotation((degrees - _parent->WorldRotation()) * TurningSense(*_parent));
}

Vec2 Node::WorldScale() const { return _parent ? _parent->WorldScale() * _scale : _scale; }
