#pragma once

#include <algorithm>
#include <cmath>
#include <glm/common.hpp>
#include <glm/geometric.hpp>
#include <glm/vec2.hpp>
#include <numbers>

using Vec2 = glm::vec2;

inline constexpr float PI = std::numbers::pi_v<float>;
inline constexpr float DEGREES_PER_RADIAN = 180 / PI;

// The same angle within 0..360.
inline float WrapDegrees(float degrees) {
  const float wrapped = degrees - 360 * std::floor(degrees / 360);
  return wrapped < 360 ? wrapped : 0;
}

// A step of at most `maxDistance` towards `to`, never past it.
inline Vec2 MoveTowards(Vec2 from, Vec2 to, float maxDistance) {
  const float distance = glm::distance(from, to);
  return distance <= maxDistance || distance == 0 ? to : from + (to - from) * (maxDistance / distance);
}

// Straight (not premultiplied) colour, each channel 0..1.
struct Color {
  float r = 1, g = 1, b = 1, a = 1;

  constexpr Color WithAlpha(float alpha) const { return {r, g, b, alpha}; }
  constexpr Color operator*(Color other) const { return {r * other.r, g * other.g, b * other.b, a * other.a}; }
  bool operator==(const Color&) const = default;
};

inline constexpr Color WHITE{1, 1, 1, 1};
inline constexpr Color BLACK{0, 0, 0, 1};

// An upright rectangle. It holds its lower edges and not its upper ones.
struct Rect {
  Vec2 min{}, max{};

  Vec2 Size() const { return max - min; }
  Vec2 Center() const { return (min + max) * 0.5f; }
  bool Contains(Vec2 point) const { return point.x >= min.x && point.x < max.x && point.y >= min.y && point.y < max.y; }
  bool operator==(const Rect&) const = default;
};

// A 2D affine transform: where the two axes and the origin end up.
struct Affine {
  Vec2 xAxis{1, 0}, yAxis{0, 1}, origin{0, 0};

  // Scales, then turns counter-clockwise, then moves.
  static Affine From(Vec2 position, float degrees, Vec2 scale) {
    if (degrees == 0) return {{scale.x, 0}, {0, scale.y}, position};
    const float sine = std::sin(degrees / DEGREES_PER_RADIAN);
    const float cosine = std::cos(degrees / DEGREES_PER_RADIAN);
    return {Vec2(cosine, sine) * scale.x, Vec2(-sine, cosine) * scale.y, position};
  }

  Vec2 Direction(Vec2 direction) const { return xAxis * direction.x + yAxis * direction.y; }
  Vec2 operator*(Vec2 point) const { return Direction(point) + origin; }
  Affine operator*(const Affine& inner) const {
    return {Direction(inner.xAxis), Direction(inner.yAxis), *this * inner.origin};
  }
  float Determinant() const { return xAxis.x * yAxis.y - xAxis.y * yAxis.x; }

  // A collapsed transform has no inverse; everything then maps to the origin.
  Affine Inverse() const {
    const float determinant = Determinant();
    if (determinant == 0) return {{0, 0}, {0, 0}, {0, 0}};
    Affine inverse{Vec2(yAxis.y, -xAxis.y) / determinant, Vec2(-yAxis.x, xAxis.x) / determinant, {0, 0}};
    inverse.origin = -inverse.Direction(origin);
    return inverse;
  }
};
