#include "engine/physics/body_link.h"

#include "engine/physics/units.h"
#include "engine/scene/node.h"

namespace {

// Every body turns as if its mass lay this far from its origin; many have no shape to measure.
constexpr float GYRATION_RADIUS = 100 / UNITS_PER_METRE;
constexpr float LEAST_MASS = 0.001f;

}  // namespace

NativeBody MakeBody(b2World& world, Vec2 position, float degrees) {
  b2BodyDef definition;
  definition.position = ToMetres(position);
  definition.angle = degrees / DEGREES_PER_RADIAN;
  return {world.CreateBody(&definition), [&world](b2Body* body) { world.DestroyBody(body); }};
}

BodyLink::BodyLink(b2World& world, Rigidbody& rigidbody)
    : part(rigidbody), body(MakeBody(world, rigidbody.GetNode().WorldPosition(), rigidbody.GetNode().WorldRotation())) {
  NoteNode();
}

void BodyLink::NoteNode() {
  _position = part->GetNode().WorldPosition();
  _rotation = part->GetNode().WorldRotation();
  _bodyPosition = body->GetPosition();
  _bodyAngle = body->GetAngle();
}

void BodyLink::FollowNode() {
  const Node& node = part->GetNode();
  if (node.WorldPosition() == _position && node.WorldRotation() == _rotation) return;
  const float turn = std::remainder(node.WorldRotation() - _rotation, 360.0f) / DEGREES_PER_RADIAN;
  body->SetTransform(ToMetres(node.WorldPosition()), body->GetAngle() + turn);
  body->SetAwake(true);
  NoteNode();
}

void BodyLink::PassSettings() {
  Rigidbody& settings = *part;
  if (settings.gravityScale != body->GetGravityScale()) body->SetAwake(true);
  body->SetType(settings.type == BodyType::Dynamic ? b2_dynamicBody : b2_kinematicBody);
  body->SetGravityScale(settings.gravityScale);
  body->SetLinearDamping(settings.linearDrag);
  body->SetAngularDamping(settings.angularDrag);
  body->SetFixedRotation(settings.freezeRotation);

  const float mass = std::max(settings.mass, LEAST_MASS);
  const b2MassData massData{mass, {0, 0}, mass * GYRATION_RADIUS * GYRATION_RADIUS};
  body->SetMassData(&massData);

  if (settings._force != Vec2()) body->ApplyForceToCenter(ToMetres(std::exchange(settings._force, {})), true);
}

void BodyLink::MoveNode() {
  Node& node = part->GetNode();
  part->_velocity = ToUnits(body->GetLinearVelocity());
  const bool moved = body->GetPosition() != _bodyPosition;
  const bool turned = body->GetAngle() != _bodyAngle;
  const Ref<Node> parent = node.Parent();
  if (!(moved || turned) || (parent && parent->WorldTransform().Determinant() == 0)) return;

  if (moved) node.SetWorldPosition(ToUnits(body->GetPosition()));
  if (turned) node.SetWorldRotation(body->GetAngle() * DEGREES_PER_RADIAN);
  NoteNode();
}
