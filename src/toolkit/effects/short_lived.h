#pragma once

#include "engine/prelude.h"

// Removes its node when its time is up, or as soon as the node is switched off.
class ShortLived final : public Component {
 public:
  void LiveFor(float seconds) { _secondsLeft = seconds; }

 private:
  void OnUpdate() override {
    _secondsLeft -= Time::Delta();
    if (Time::HasReached(0, _secondsLeft)) GetNode().Destroy();
  }
  void OnDisable() override { GetNode().Destroy(); }

  float _secondsLeft = 0;
};
