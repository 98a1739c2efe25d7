/*
 * Keeps a collider's fixture on its owner's body or on a stand of its own, and rebuilds it only
 * when the body or the shape has changed.
 */
#include "engine/physics/solid_link.h"

#include <box2d/b2_contact.h>

#include "engine/physics/units.h"
#include "engine/scene/node.h"

namespace {

constexpr float FRICTION = 0.4f;

}  // namespace

void SolidLink::Update(b2World& world, const BodyLink* owner) {
  if (!owner) MoveStand(world);
  const NativeBody& body = owner ? owner->body : _stand;
  const Node& frame = owner ? owner->part->GetNode() : part->GetNode();
  // The frame has a scale of 1, so its inverse leaves the node's scale in the shape; a Box2D body
  // has none.
  const auto shape = Shape::Of(*part, Affine::From(frame.WorldPosition(), frame.WorldRotation(), {1, 1}).Inverse());
  if (_fixture && _fixture->GetBody() == body.get() && shape && shape->Matches(*_shape)) return;

  _fixture.reset();
  _shape = shape;
  if (!shape) return;
  b2FixtureDef definition;
  definition.shape = &shape->Native();
  definition.friction = FRICTION;
  // The deleter keeps the body that made the fixture, even after the owner changes.
  _fixture.reset(body->CreateFixture(&definition), [body](b2Fixture* fixture) { body->DestroyFixture(fixture); });
  body->SetAwake(true);
}

void SolidLink::MoveStand(b2World& world) {
  if (!_stand) _stand = MakeBody(world);
  const b2Vec2 position = ToMetres(part->GetNode().WorldPosition());
  const float angle = part->GetNode().WorldRotation() / DEGREES_PER_RADIAN;
  if (position == _stand->GetPosition() && angle == _stand->GetAngle()) return;
  _stand->SetTransform(position, angle);
  // SetTransform wakes no neighbours, so a sleeping body would stay hanging where its support used
  // to be.
  for (b2ContactEdge* edge = _stand->GetContactList(); edge; edge = edge->next) edge->other->SetAwake(true);
}
