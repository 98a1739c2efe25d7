#pragma once

#include "engine/prelude.h"

// The car group rears up as it brakes, and then drops back on its wheels.

inline void RearUp(NodeArg carGroup) {
  Tween(carGroup).Scale({0.925f, 1.075f}, 0.25f).With(Ease::InCirc);
  Tween(carGroup).Rotate(7.5f, 0.25f).With(Ease::InCirc);
}

inline void DropBack(NodeArg carGroup) {
  Tween(carGroup).Scale(1, 0.15f).With(Ease::OutBack);
  Tween(carGroup).Rotate(0, 0.15f).With(Ease::OutBack);
}
