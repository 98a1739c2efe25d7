/*
 * Turns a collider into a Box2D shape in metres, with position, rotation and scale already worked
 * into its points, and answers geometric questions about it. Shape::Of is the way in, and yields
 * nothing for an outline without area. As the points hold the whole placement, the queries hand
 * Box2D an identity transform.
 */
#include "engine/physics/shape.h"

#include <box2d/b2_collision.h>

#include <span>

#include "engine/physics/units.h"
#include "engine/scene/node.h"

namespace {

// Solids keep Box2D's own skin, within which they rest on each other. Triggers need only enough to
// outweigh rounding.
constexpr float TRIGGER_SKIN = 0.05f / UNITS_PER_METRE;

const b2Transform IN_PLACE({0, 0}, b2Rot(0));

// Filled in by hand: b2PolygonShape::Set gives up on the slivers that a shrinking node passes through.
std::optional<b2PolygonShape> MakePolygon(std::span<const Vec2> points, const Affine& transform) {
  // Box2D's vertex array has a fixed size, so there may be no more than b2_maxPolygonVertices
  // points.
  b2PolygonShape polygon;
  polygon.m_count = static_cast<int>(points.size());
  const std::span<b2Vec2> corners(polygon.m_vertices, points.size());
  std::ranges::transform(points, corners.begin(), [&](Vec2 point) { return ToMetres(transform * point); });

  // Sums a fan of triangles around corner 0. The square (0,0), (1,0), (1,1), (0,1) gives 1 + 1 =
  // 2, twice its area; in the opposite order it gives -2.
  float doubleArea = 0;
  for (std::size_t i = 2; i < corners.size(); ++i) {
    doubleArea += b2Cross(corners[i - 1] - corners[0], corners[i] - corners[0]);
  }
  // Written as a negation so that NaN is turned away too.
  if (!(std::abs(doubleArea) > b2_epsilon)) return std::nullopt;
  // Box2D needs counter-clockwise corners, and a mirrored node reverses them.
  if (doubleArea < 0) std::ranges::reverse(corners);

  for (std::size_t i = 0; i < corners.size(); ++i) {
    // With counter-clockwise corners this points outwards: the bottom edge (1,0) gives (0,-1).
    polygon.m_normals[i] = b2Cross(corners[(i + 1) % corners.size()] - corners[i], 1);
    polygon.m_normals[i].Normalize();
    polygon.m_centroid += (1.0f / static_cast<float>(corners.size())) * corners[i];
  }
  return polygon;
}

}  // namespace

std::optional<Shape> Shape::Of(const Collider& collider, const Affine& fromWorld) {
  const Affine transform = fromWorld * collider.GetNode().WorldTransform() * Affine{.origin = collider.offset};
  if (transform.Determinant() == 0) return std::nullopt;

  const Collider::Outline outline = collider.GetOutline();
  if (outline.count > 0) {
    std::optional<b2PolygonShape> polygon = MakePolygon(std::span(outline.points).first(outline.count), transform);
    if (!polygon) return std::nullopt;
    if (collider.isTrigger) polygon->m_radius = TRIGGER_SKIN;
    return Shape(*polygon);
  }
  if (outline.radius <= 0) return std::nullopt;
  b2CircleShape circle;
  circle.m_p = ToMetres(transform.origin);
  // A circle stays a circle under uneven scale, and the longer axis decides: radius 10 on axes of
  // length 2 and 3 becomes 30 units, or 0.6 metres.
  circle.m_radius =
      outline.radius * std::max(glm::length(transform.xAxis), glm::length(transform.yAxis)) / UNITS_PER_METRE;
  return Shape(circle);
}

const b2Shape& Shape::Native() const {
  return std::visit([](const b2Shape& shape) -> const b2Shape& { return shape; }, _geometry);
}

Rect Shape::Bounds() const {
  b2AABB box;
  Native().ComputeAABB(&box, IN_PLACE, 0);
  return {ToUnits(box.lowerBound), ToUnits(box.upperBound)};
}

bool Shape::Contains(Vec2 point) const { return Native().TestPoint(IN_PLACE, ToMetres(point)); }

bool Shape::Overlaps(const Shape& other, Vec2 otherShift) const {
  return b2TestOverlap(&Native(), 0, &other.Native(), 0, IN_PLACE, b2Transform(ToMetres(otherShift), IN_PLACE.q));
}

// Corners are compared in order, so the same polygon begun at another corner does not match.
bool Shape::Matches(const Shape& other) const {
  if (_geometry.index() != other._geometry.index()) return false;
  if (const auto* circle = std::get_if<b2CircleShape>(&_geometry)) {
    const auto& theirs = std::get<b2CircleShape>(other._geometry);
    return IsSamePlace(circle->m_p, theirs.m_p) && IsSamePlace({circle->m_radius, 0}, {theirs.m_radius, 0});
  }
  const auto corners = [](const Shape& shape) {
    const auto& polygon = std::get<b2PolygonShape>(shape._geometry);
    return std::span(polygon.m_vertices, polygon.m_count);
  };
  return std::ranges::equal(corners(*this), corners(other), IsSamePlace);
}
