#pragma once

#include "engine/prelude.h"

// A rock (its name holds "Rock") or a pane of glass, falling on the friend who is the first child of its parent.
class IronNuvaki_Game1_Obstacle final : public Component {
 public:
  static constexpr int COMPLETE_HIT_COUNT = 30;
  static constexpr float BREAK_TIME = 0.5f;  // from a shot or a landing until it is gone

  void Fall();
  void Land();
  void FadeAway();

 private:
  void OnContactEnter(Collider& other) override;
  void Halt();
  void Break(int animation);
  bool IsRock() const { return GetNode().NameContains("Rock"); }
};
