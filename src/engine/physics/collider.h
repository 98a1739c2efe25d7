#pragma once

#include <array>
#include <optional>
#include <vector>

#include "engine/base/math.h"
#include "engine/scene/component.h"

// A shape in its node's space that reports contacts (Component::OnContactEnter) and can be found
// under a point. It belongs to the nearest Rigidbody on or above its node, if any; it needs none to
// touch another collider. Enabling it over another is an enter, and disabling it an exit, at once.
// A move of up to 80 units in a fixed step touches all on its way; a longer one is a jump.
class Collider : public Component {
 public:
  // A convex polygon about the offset or, with no points, a circle.
  struct Outline {
    static constexpr int MAX_POINTS = 8;

    std::array<Vec2, MAX_POINTS> points{};
    int count = 0;
    float radius = 0;
  };

  void Describe(Fields& fields) override;  // offset, isTrigger

  virtual Outline GetOutline() const = 0;
  bool Contains(Vec2 worldPoint) const;
  Rect WorldBounds() const;

  Vec2 offset{};

  // Only two colliders that are not triggers push each other.
  bool isTrigger = true;

 private:
  void OnEnable() override;
  void OnDisable() override;
};

class BoxCollider final : public Collider {
 public:
  void Describe(Fields& fields) override;
  Outline GetOutline() const override;

  // Without a size, it takes the bounds of its node's Renderer when it is created.
  std::optional<Vec2> size;

 private:
  void OnCreate() override;
};

class CircleCollider final : public Collider {
 public:
  void Describe(Fields& fields) override;
  Outline GetOutline() const override;

  float radius = 50;
};

// A convex outline of three to eight points.
class PolygonCollider final : public Collider {
 public:
  void Describe(Fields& fields) override;
  Outline GetOutline() const override;

  std::vector<Vec2> points;

 private:
  void OnCreate() override;
};
