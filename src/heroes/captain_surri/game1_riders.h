#pragma once

#include "engine/prelude.h"

// What rides the ring. Each has a skeleton, a box collider and a PathTween, and takes any untagged
// collider for Surri's shot.

class CaptainSurri_Game1_Enemy final : public Component {
 public:
  enum class EAnimation { Idle = 1, Happy, Dead };

  static constexpr int TOP_SORTING_ORDER = 10;  // of a rider that has left the ring

  // Sends it spinning away by `offset`, and then switches it off for good.
  void ThrowOff(Vec2 offset, float seconds);

 private:
  void OnContactEnter(Collider& other) override;
  Routine CoDeadAction();
};

class CaptainSurri_SuperItem final : public Component {
 private:
  void OnContactEnter(Collider& other) override;
};
