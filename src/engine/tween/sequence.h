#pragma once

#include <functional>

#include "engine/scene/node.h"
#include "engine/tween/tween_handle.h"

// A timeline of tweens, pauses and calls, built in the frame in which it is made:
//
//   Sequence(this).Append(Tween(star).Scale(1, 0.2f)).Wait(1).Call([star] { star->Destroy(); });
//
// The tweens put into it belong to it from then on; give them their settings first.
class Sequence : public TweenHandle {
 public:
  explicit Sequence(Owner owner);

  Sequence Append(TweenHandle tween) const;  // at the end
  Sequence Join(TweenHandle tween) const;    // together with what was appended last
  Sequence Insert(float at, TweenHandle tween) const;
  Sequence Wait(float seconds) const;
  Sequence Call(std::function<void()> function) const;  // at the end

  // Lets Tweens::Kill, Pause and Play of this node reach the sequence.
  Sequence Target(NodeArg node) const;
};

// Calls `function` after game seconds, unless the owner is gone by then.
inline TweenHandle After(Owner owner, float seconds, std::function<void()> function) {
  return Sequence(owner).Wait(seconds).Call(std::move(function));
}
