#pragma once

#include <functional>
#include <string_view>
#include <vector>

#include "engine/scene/node.h"
#include "engine/tween/tween_handle.h"

enum class RotateMode {
  Fast,           // the shorter way round
  FastBeyond360,  // from the present angle (0..360) to exactly the given one
  WorldAxisAdd,   // by the given angle
  LocalAxisAdd,
};

enum class PathType { Linear, CatmullRom };
enum class Space { Local, World };

// A path leads from where the node stands through the points, at an even speed before easing.
struct TweenPath {
  std::vector<Vec2> points;
  PathType type = PathType::CatmullRom;
  bool closed = false;
  Space space = Space::Local;
};

struct Shake {
  Vec2 strength{1, 1};    // a rotation uses x
  int vibrato = 10;       // swings a second
  float randomness = 90;  // degrees by which a swing may stray from straight back
};

struct Punch {
  Vec2 offset{};  // a rotation uses x
  int vibrato = 10;
  float elasticity = 1;  // how far it swings past the rest, 0..1
};

// Makes tweens of one node: `Tween(kite).MoveY(400, 1.5f).With(Ease::OutBack)`. Values are local
// unless a name says "World". A tween takes its start value at its first update and ends exactly
// on its target. When two write the same value, the newer wins.
class Tween {
 public:
  explicit Tween(NodeArg node) : _node(*node) {}

  TweenHandle Move(Vec2 to, float seconds) const;
  TweenHandle MoveX(float to, float seconds) const;
  TweenHandle MoveY(float to, float seconds) const;
  TweenHandle MoveWorldX(float to, float seconds) const;
  TweenHandle Jump(Vec2 to, float power, int jumps, float seconds) const;
  TweenHandle Follow(const TweenPath& path, float seconds) const;

  TweenHandle Scale(Vec2 to, float seconds) const;
  TweenHandle Scale(float to, float seconds) const { return Scale({to, to}, seconds); }
  TweenHandle ScaleX(float to, float seconds) const;
  TweenHandle ScaleY(float to, float seconds) const;
  TweenHandle Rotate(float degrees, float seconds, RotateMode mode = RotateMode::Fast) const;

  // These die down and come back to rest, even when they overlap.
  TweenHandle ShakePosition(Shake shake, float seconds) const;
  TweenHandle ShakeScale(Shake shake, float seconds) const;
  TweenHandle ShakeRotation(Shake shake, float seconds) const;
  TweenHandle PunchPosition(Punch punch, float seconds) const;
  TweenHandle PunchScale(Punch punch, float seconds) const;
  TweenHandle PunchRotation(Punch punch, float seconds) const;

  // These act on the node's Renderer (Fill on its Image), which is then their target.
  TweenHandle Fade(float alpha, float seconds) const;
  TweenHandle Tint(Color to, float seconds) const;
  TweenHandle Fill(float amount, float seconds) const;

 private:
  Node& _node;
};

namespace Tweens {

// Tweens any number from `from` to `to`. The owner is its target.
TweenHandle Value(Owner owner, float from, float to, float seconds, std::function<void(float)> write);

// By target. A node is the target of its moves, jumps, paths, scales, rotations, shakes and
// punches; fades and fills have their renderer as target. Tweens inside a sequence are not reached.
void Kill(Owner target);
void Pause(Owner target);
void Play(Owner target);

void KillById(std::string_view id);

// Spares the tweens whose target or owner lies within one of `spared`.
void KillAll(const std::vector<Ref<Node>>& spared = {});

}  // namespace Tweens
