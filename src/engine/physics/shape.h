#pragma once

#include <box2d/b2_circle_shape.h>
#include <box2d/b2_polygon_shape.h>

#include <optional>
#include <variant>

#include "engine/physics/collider.h"

// A collider's outline with every transform worked in.
class Shape {
 public:
  // In the world, or in the space that `fromWorld` leads to. Nothing when it has no area.
  static std::optional<Shape> Of(const Collider& collider, const Affine& fromWorld = {});

  const b2Shape& Native() const;
  Rect Bounds() const;
  bool Contains(Vec2 point) const;
  bool Overlaps(const Shape& other, Vec2 otherShift = {}) const;
  bool Matches(const Shape& other) const;

 private:
  using Geometry = std::variant<b2CircleShape, b2PolygonShape>;

  explicit Shape(Geometry geometry) : _geometry(std::move(geometry)) {}

  Geometry _geometry;
};
