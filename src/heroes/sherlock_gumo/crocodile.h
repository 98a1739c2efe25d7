#pragma once

#include "engine/prelude.h"

// A crocodile on patrol along its node's PathTween. Its figure is drawn facing left.
class SherlockGumo_Crocodile final : public Component {
 public:
  // Snaps once, and stays where it is until it is told to swim on.
  void Bite();
  void SwimOn();

  void FlipX();

 private:
  enum class EAnimation { Swim = 1, Bite };

  void OnStart() override { _lastX = GetNode().X(); }
  void OnLateUpdate() override;

  float _lastX = 0;
};
