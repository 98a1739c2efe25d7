#include "engine/physics/joints.h"

#include "engine/physics/physics_world.h"
#include "engine/scene/fields.h"

void TargetJoint::Describe(Fields& fields) {
  fields.Optional("target", target);
  fields.Optional("maxForce", maxForce);
  fields.Optional("frequency", frequency);
  fields.Optional("dampingRatio", dampingRatio);
}

void TargetJoint::OnEnable() { PhysicsWorld::Current().simulation.Add(*this); }

void HingeJoint::Describe(Fields& fields) {
  fields.Optional("connectedBody", connectedBody);
  fields.Optional("anchor", anchor);
  fields.Optional("connectedAnchor", connectedAnchor);
  fields.Optional("limits", limits);
}

void HingeJoint::OnEnable() { PhysicsWorld::Current().simulation.Add(*this); }
