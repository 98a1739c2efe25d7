/*
 * Makes the tweens that lead a node's or a component's values to a target, and the functions that
 * find running tweens by target or id. A ValueTween reads its start in Begin, once, and then
 * writes a value from At at each Show; jumps and rotations override parts of that. Each maker
 * hands its tween to ActiveTweens::Add, whose list the Tweens functions walk. Those functions just
 * set flags on the entries; ActiveTweens::Update acts on them and removes the dead.
 */
#include "engine/tween/tween.h"

#include <glm/vec4.hpp>

#include "engine/tween/tween_state.h"
#include "engine/ui/image.h"

namespace {

// Leads a number or a vector from its present value to another.
template <class V>
class ValueTween : public TweenState {
 public:
  ValueTween(std::function<V()> read, std::function<void(V)> write, V to)
      : _read(std::move(read)), _write(std::move(write)), _to(to) {}

 protected:
  void Begin() override {
    _from = _read();
    // The end value must be final before the change is taken from it, and the change before
    // SetDistance turns a speed into a duration.
    if (relative) _to += _from;
    _change = Way(_to - _from);
    SetDistance(glm::length(_change));
  }

  // The change that leads to the end value, where there is more than one.
  virtual V Way(V difference) const { return difference; }

  void Show(double time) override { _write(At(Progress(time, Ease::OutQuad))); }

  // At progress 1 the end value is written as it is, free of rounding; for a rotation the sum can
  // even be another angle, such as 370 for 10. An incremental loop adds one whole change per
  // finished loop: from 0 to 100, halfway through the third loop (Loop() is 2), gives 50 + 200 =
  // 250.
  V At(float progress) const {
    const V value = progress == 1 ? _to : _from + _change * progress;
    return loopType == LoopType::Incremental ? value + _change * static_cast<float>(Loop()) : value;
  }

  std::function<V()> _read;
  std::function<void(V)> _write;
  V _from{}, _change{}, _to;
};

class JumpTween final : public ValueTween<Vec2> {
 public:
  // A count of zero or less still makes one jump.
  JumpTween(Node& node, Vec2 to, float power, int jumps)
      : ValueTween([&node] { return node.Position(); }, [&node](Vec2 at) { node.SetPosition(at); }, to),
        _power(power),
        _jumps(static_cast<float>(std::max(jumps, 1))) {}

 private:
  void Show(double time) override {
    const float progress = Progress(time, Ease::Linear);
    // The arc 4 * x * (1 - x) peaks at 1 in the middle of a jump. With power 50 and 2 jumps,
    // progress 0.25 gives inJump 0.5 and a lift of 50. At progress 1 the fraction is 0, so the
    // jump lands exactly on its target.
    const float inJump = glm::fract(progress * _jumps);
    _write(At(progress) + Vec2(0, 4 * _power * inJump * (1 - inJump)));
  }

  float _power, _jumps;
};

class RotateTween final : public ValueTween<float> {
 public:
  RotateTween(Node& node, float degrees, RotateMode mode)
      : ValueTween([&node] { return node.Rotation(); }, [&node](float angle) { node.SetRotation(angle); }, degrees),
        _mode(mode) {}

 private:
  void Begin() override {
    // Set before ValueTween::Begin, which reads it to turn the angle into an end value. Both modes
    // act alike here.
    if (_mode == RotateMode::WorldAxisAdd || _mode == RotateMode::LocalAxisAdd) relative = true;
    ValueTween::Begin();
  }

  float Way(float difference) const override {
    // remainder brings the difference into -180..180: from 350 to 10 it is -340, which becomes
    // +20. A relative turn keeps its full size, so 720 makes two rounds.
    return _mode == RotateMode::Fast && !relative ? std::remainder(difference, 360.0f) : difference;
  }

  RotateMode _mode;
};

// A tween's functions are only called while its target lives, so they may hold it by reference.
template <class V, class Read, class Write>
TweenHandle Animate(Owner target, Read read, Write write, V to, float seconds) {
  return ActiveTweens::Add(std::make_shared<ValueTween<V>>(read, write, to), target, seconds);
}

// Pairs a getter and a setter of Node, so that AnimateBoth and AnimateAxis serve position, world
// position and scale alike.
struct Property {
  Vec2 (Node::*read)() const;
  void (Node::*write)(Vec2);

  auto Reader(Node& node) const {
    // Copies the pair into the lambda, since the Property parameter is gone by the time the tween
    // calls it.
    return [&node, *this] { return (node.*read)(); };
  }
  auto Writer(Node& node) const {
    return [&node, *this](Vec2 value) { (node.*write)(value); };
  }
};

constexpr Property POSITION{&Node::Position, &Node::SetPosition};
constexpr Property WORLD_POSITION{&Node::WorldPosition, &Node::SetWorldPosition};
constexpr Property SCALE{&Node::Scale, &Node::SetScale};
constexpr int X = 0;
constexpr int Y = 1;

TweenHandle AnimateBoth(Node& node, Property property, Vec2 to, float seconds) {
  return Animate(node, property.Reader(node), property.Writer(node), to, seconds);
}

TweenHandle AnimateAxis(Node& node, Property property, int axis, float to, float seconds) {
  const auto read = [&node, property, axis] { return (node.*property.read)()[axis]; };
  const auto write = [&node, property, axis](float value) {
    // Reads the present value at each write and replaces one axis, so a MoveX and a MoveY can run
    // side by side without undoing each other.
    Vec2 both = (node.*property.read)();
    both[axis] = value;
    (node.*property.write)(both);
  };
  return Animate(node, read, write, to, seconds);
}

template <class T>
T& Required(Node& node) {
  // Checked when the tween is made, so a missing component throws at the caller and not during a
  // later update.
  const Ref<T> component = node.Get<T>();
  if (!component) throw EngineError(fmt::format("{} has no {} to tween", node.Path(), TypeName<T>()));
  return *component;
}

template <class Action>
void ForEachOf(Owner target, Action action) {
  for (const auto& tween : ActiveTweens::All()) {
    // An empty target reaches nothing. Tweens in a sequence are left out because the sequence
    // drives them.
    if (target && tween->target == target && !tween->inSequence) action(*tween);
  }
}

// Takes a node as itself and a component as its node. Any other object, such as a sequence that is
// its own target, lies within nothing, and branches that are gone are passed over.
bool LiesWithin(Owner object, const std::vector<Ref<Node>>& branches) {
  const auto* component = dynamic_cast<const Component*>(object.Get());
  const auto* node = component ? &component->GetNode() : dynamic_cast<const Node*>(object.Get());
  return node && std::ranges::any_of(branches, [node](Ref<Node> branch) { return branch && node->IsWithin(*branch); });
}

}  // namespace

TweenHandle Tween::Move(Vec2 to, float seconds) const { return AnimateBoth(_node, POSITION, to, seconds); }
TweenHandle Tween::MoveX(float to, float seconds) const { return AnimateAxis(_node, POSITION, X, to, seconds); }
TweenHandle Tween::MoveY(float to, float seconds) const { return AnimateAxis(_node, POSITION, Y, to, seconds); }
TweenHandle Tween::MoveWorldX(float to, float seconds) const {
  return AnimateAxis(_node, WORLD_POSITION, X, to, seconds);
}
TweenHandle Tween::Scale(Vec2 to, float seconds) const { return AnimateBoth(_node, SCALE, to, seconds); }
TweenHandle Tween::ScaleX(float to, float seconds) const { return AnimateAxis(_node, SCALE, X, to, seconds); }
TweenHandle Tween::ScaleY(float to, float seconds) const { return AnimateAxis(_node, SCALE, Y, to, seconds); }

TweenHandle Tween::Jump(Vec2 to, float power, int jumps, float seconds) const {
  return ActiveTweens::Add(std::make_shared<JumpTween>(_node, to, power, jumps), _node, seconds);
}

TweenHandle Tween::Rotate(float degrees, float seconds, RotateMode mode) const {
  return ActiveTweens::Add(std::make_shared<RotateTween>(_node, degrees, mode), _node, seconds);
}

TweenHandle Tween::Fade(float alpha, float seconds) const {
  // The renderer, not the node, becomes the target, so Tweens::Kill of the node does not reach a
  // fade.
  Renderer& renderer = Required<Renderer>(_node);
  return Animate(
      renderer, [&renderer] { return renderer.color.a; }, [&renderer](float value) { renderer.color.a = value; }, alpha,
      seconds);
}

TweenHandle Tween::Tint(Color to, float seconds) const {
  Renderer& renderer = Required<Renderer>(_node);
  // ValueTween adds, scales and measures its values, so the colour travels as a vector. Alpha is
  // part of it: a Fade running at the same time writes the same alpha.
  const auto vector = [](Color color) { return glm::vec4(color.r, color.g, color.b, color.a); };
  const auto read = [&renderer, vector] { return vector(renderer.color); };
  const auto write = [&renderer](glm::vec4 value) { renderer.color = {value.r, value.g, value.b, value.a}; };
  return Animate(renderer, read, write, vector(to), seconds);
}

TweenHandle Tween::Fill(float amount, float seconds) const {
  Image& image = Required<Image>(_node);
  return Animate(
      image, [&image] { return image.FillAmount(); }, [&image](float value) { image.SetFillAmount(value); }, amount,
      seconds);
}

TweenHandle Tweens::Value(Owner owner, float from, float to, float seconds, std::function<void(float)> write) {
  // The start is the given number, not something read from the owner, so a relative tween ends at
  // from + to.
  return Animate(
      owner, [from] { return from; }, std::move(write), to, seconds);
}

void Tweens::Kill(Owner target) {
  // The flag stops it from being advanced; the entry stays in the list until the end of an update.
  ForEachOf(target, [](TweenState& tween) { tween.killed = true; });
}
void Tweens::Pause(Owner target) {
  ForEachOf(target, [](TweenState& tween) { tween.paused = true; });
}
void Tweens::Play(Owner target) {
  // Leaves the direction as it is: a tween that was running backwards goes on backwards.
  ForEachOf(target, [](TweenState& tween) { tween.paused = false; });
}

void Tweens::KillById(std::string_view id) {
  for (const auto& tween : ActiveTweens::All()) {
    // Tweens without an id hold an empty one, so an empty argument must match nothing.
    if (!id.empty() && tween->id == id && !tween->inSequence) tween->killed = true;
  }
}

void Tweens::KillAll(const std::vector<Ref<Node>>& spared) {
  for (const auto& tween : ActiveTweens::All()) {
    // A sequence is spared by its owner or by the node given to Target; its children are skipped
    // here and share its fate.
    if (!tween->inSequence && !LiesWithin(tween->owner, spared) && !LiesWithin(tween->target, spared))
      tween->killed = true;
  }
}
