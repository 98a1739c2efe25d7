#pragma once

#include "core/layout.h"
#include "core/touch.h"

// How several games read the finger.

// The direction from a shooter to the touch, in degrees: 0 straight down, 90 to the left, -90 to the right.
inline float AimAngle(Vec2 muzzle, Vec2 touch) {
  return std::atan2(muzzle.x - touch.x, muzzle.y - touch.y) * DEGREES_PER_RADIAN;
}

// Where a hero leaps to each tap and strikes, a tap near the screen's edge strikes nothing.
inline bool IsInStrikeArea(Vec2 point) {
  constexpr float MARGIN = 100;
  const Vec2 farCorner = DESIGN_SIZE - MARGIN;
  return point.x > MARGIN && point.x < farCorner.x && point.y > MARGIN && point.y < farCorner.y;
}

// A piece that is let go over a control, or under the popup, goes back to where it came from.
inline bool IsDropBlocked() { return IsFingerWithheld() || Ui::IsPointerOverControl(); }
