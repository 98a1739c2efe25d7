#include "engine/physics/joint_links.h"

#include "engine/physics/units.h"
#include "engine/scene/node.h"

namespace {

template <class Joint>
std::shared_ptr<Joint> Join(b2JointDef& definition, const NativeBody& a, const NativeBody& b) {
  definition.bodyA = a.get();
  definition.bodyB = b.get();
  a->SetAwake(true);
  b->SetAwake(true);
  return {static_cast<Joint*>(a->GetWorld()->CreateJoint(&definition)),
          [a, b](Joint* joint) { a->GetWorld()->DestroyJoint(joint); }};
}

// A body's frame has its node's place and turn, but not its scale.
b2Vec2 InBodyFrame(const BodyLink& link, Vec2 local) { return ToMetres(local * link.part->GetNode().WorldScale()); }

}  // namespace

void TargetLink::Update(const NativeBody& ground, const BodyLink* own) {
  if (!own || own->part->type != BodyType::Dynamic) return _joint.reset();
  b2Body* body = own->body.get();
  if (!_joint || _joint->GetBodyB() != body) {
    b2MouseJointDef definition;
    definition.target = body->GetPosition();
    _joint = Join<b2MouseJoint>(definition, ground, own->body);
  }
  float stiffness = 0, damping = 0;
  b2LinearStiffness(stiffness, damping, part->frequency, part->dampingRatio, ground.get(), body);
  if (part->maxForce != _joint->GetMaxForce() || stiffness != _joint->GetStiffness()) body->SetAwake(true);
  _joint->SetStiffness(stiffness);
  _joint->SetDamping(damping);
  _joint->SetMaxForce(part->maxForce);
  if (part->target) _joint->SetTarget(ToMetres(*part->target));
}

void HingeLink::Update(const NativeBody& ground, const BodyLink* own, const BodyLink* connected) {
  _joinsTwoBodies |= static_cast<bool>(part->connectedBody);
  if (!own || own == connected || (_joinsTwoBodies && !connected)) return _joint.reset();

  const NativeBody& base = connected ? connected->body : ground;
  b2RevoluteJointDef definition;
  definition.localAnchorA =
      connected ? InBodyFrame(*connected, part->connectedAnchor) : ToMetres(part->connectedAnchor);
  definition.localAnchorB = InBodyFrame(*own, part->anchor);

  // Box2D fixes a hinge's anchors when it is made, so moving one takes a new hinge.
  const bool sameBodies = _joint && _joint->GetBodyA() == base.get() && _joint->GetBodyB() == own->body.get();
  if (!sameBodies || !IsSamePlace(_joint->GetLocalAnchorA(), definition.localAnchorA) ||
      !IsSamePlace(_joint->GetLocalAnchorB(), definition.localAnchorB)) {
    definition.referenceAngle = sameBodies ? _joint->GetReferenceAngle() : own->body->GetAngle() - base->GetAngle();
    _joint = Join<b2RevoluteJoint>(definition, base, own->body);
  }
  _joint->EnableLimit(part->limits.has_value());
  if (part->limits) {
    const Vec2 radians = *part->limits / DEGREES_PER_RADIAN;
    _joint->SetLimits(std::min(radians.x, radians.y), std::max(radians.x, radians.y));
  }
}
