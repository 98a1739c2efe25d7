#include "engine/physics/collider.h"

#include "engine/physics/physics_world.h"
#include "engine/physics/shape.h"
#include "engine/render/renderer.h"
#include "engine/scene/fields.h"

namespace {

constexpr std::size_t MIN_POINTS = 3;

bool IsConvex(const std::vector<Vec2>& points) {
  bool turnsLeft = false, turnsRight = false;
  for (std::size_t i = 0; i < points.size(); ++i) {
    const Vec2 edge = points[(i + 1) % points.size()] - points[i];
    const float turn = Affine{edge, points[(i + 2) % points.size()] - points[i]}.Determinant();
    turnsLeft |= turn > 0;
    turnsRight |= turn < 0;
  }
  return turnsLeft != turnsRight;
}

}  // namespace

void Collider::Describe(Fields& fields) {
  fields.Optional("offset", offset);
  fields.Optional("isTrigger", isTrigger);
}

bool Collider::Contains(Vec2 worldPoint) const {
  const std::optional<Shape> shape = Shape::Of(*this);
  return shape && shape->Contains(worldPoint);
}

Rect Collider::WorldBounds() const {
  const std::optional<Shape> shape = Shape::Of(*this);
  const Vec2 centre = GetNode().ToWorld(offset);
  return shape ? shape->Bounds() : Rect{centre, centre};
}

void Collider::OnEnable() { PhysicsWorld::Current().contacts.Add(*this); }

void Collider::OnDisable() { PhysicsWorld::Current().contacts.Remove(*this); }

void BoxCollider::Describe(Fields& fields) {
  Collider::Describe(fields);
  fields.Optional("size", size);
}

Collider::Outline BoxCollider::GetOutline() const {
  const Vec2 half = size.value_or(Vec2()) * 0.5f;
  return {.points = {-half, {half.x, -half.y}, half, {-half.x, half.y}}, .count = 4};
}

void BoxCollider::OnCreate() {
  const Ref<Renderer> renderer = GetNode().Get<Renderer>();
  if (size || !renderer) return;
  const Rect bounds = renderer->Bounds();
  size = bounds.Size();
  offset += bounds.Center();
}

void CircleCollider::Describe(Fields& fields) {
  Collider::Describe(fields);
  fields.Optional("radius", radius);
}

Collider::Outline CircleCollider::GetOutline() const { return {.radius = radius}; }

void PolygonCollider::Describe(Fields& fields) {
  Collider::Describe(fields);
  fields.Required("points", points);
}

Collider::Outline PolygonCollider::GetOutline() const {
  Outline outline{.count = std::min(static_cast<int>(points.size()), Outline::MAX_POINTS)};
  std::copy_n(points.begin(), outline.count, outline.points.begin());
  return outline;
}

void PolygonCollider::OnCreate() {
  if (points.empty()) return;  // added by code, which sets them next
  if (points.size() < MIN_POINTS || points.size() > Outline::MAX_POINTS || !IsConvex(points)) {
    throw EngineError("the points must make a convex outline with three to eight corners");
  }
}
