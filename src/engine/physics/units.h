#pragma once

#include <box2d/b2_math.h>

#include "engine/base/math.h"

// The carousel's feel rests on Box2D's speed cap, two metres a step, at this scale.
inline constexpr float UNITS_PER_METRE = 50;

inline b2Vec2 ToMetres(Vec2 units) { return {units.x / UNITS_PER_METRE, units.y / UNITS_PER_METRE}; }
inline Vec2 ToUnits(b2Vec2 metres) { return Vec2(metres.x, metres.y) * UNITS_PER_METRE; }

// Whether two places differ by no more than the rounding of a few transforms.
inline bool IsSamePlace(b2Vec2 a, b2Vec2 b) {
  constexpr float TOLERANCE = 0.02f / UNITS_PER_METRE;
  return b2Distance(a, b) <= TOLERANCE;
}
