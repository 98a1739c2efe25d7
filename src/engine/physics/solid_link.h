#pragma once

#include <box2d/b2_fixture.h>

#include "engine/physics/body_link.h"
#include "engine/physics/shape.h"

// Gives a collider that is not a trigger its Box2D fixture.
class SolidLink {
 public:
  explicit SolidLink(Collider& collider) : part(collider) {}

  // Without an owner, it stands on a static body of its own that follows its node.
  void Update(b2World& world, const BodyLink* owner);

  Ref<Collider> part;

 private:
  void MoveStand(b2World& world);

  NativeBody _stand;
  std::optional<Shape> _shape;  // in its body's frame
  std::shared_ptr<b2Fixture> _fixture;
};
