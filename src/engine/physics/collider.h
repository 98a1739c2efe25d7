#pragma once

#include <optional>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

// A shape in its node's space that reports contacts (Component::OnContactEnter) and can be found
// under a point. It belongs to the nearest Rigidbody on or above its node, if any; it needs none to
// touch another collider. Enabling it over another is an enter, and disabling it an exit.
class Collider : public Component {
 public:
  void Describe(Fields& fields) override;  // offset, isTrigger

  bool Contains(Vec2 worldPoint) const;
  Rect WorldBounds() const;

  Vec2 offset{};

  // Only two colliders that are not triggers push each other.
  bool isTrigger = true;
};

class BoxCollider final : public Collider {
 public:
  void Describe(Fields& fields) override;

  // Without a size, it takes the bounds of its node's Renderer when it is created.
  std::optional<Vec2> size;
};

class CircleCollider final : public Collider {
 public:
  void Describe(Fields& fields) override;

  float radius = 50;
};

// A convex outline of three to eight points.
class PolygonCollider final : public Collider {
 public:
  void Describe(Fields& fields) override;

  std::vector<Vec2> points;
};
