/*
 * Lists the body's tunable fields, turns forces from its own frame into the world's, and joins the
 * simulation whenever it is enabled.
 */
#include "engine/physics/rigidbody.h"

#include "engine/physics/physics_world.h"
#include "engine/scene/fields.h"

void Rigidbody::Describe(Fields& fields) {
  fields.Optional("type", type);
  fields.Optional("mass", mass);
  fields.Optional("gravityScale", gravityScale);
  fields.Optional("linearDrag", linearDrag);
  fields.Optional("angularDrag", angularDrag);
  fields.Optional("freezeRotation", freezeRotation);
}

void Rigidbody::AddRelativeForce(Vec2 force) {
  AddForce(Affine::From({}, GetNode().WorldRotation(), {1, 1}).Direction(force));
}

void Rigidbody::OnEnable() { PhysicsWorld::Current().simulation.Add(*this); }

// Speed and unspent force must not carry over to the next enabling.
void Rigidbody::OnDisable() { _velocity = _force = {}; }
