#pragma once

#include <box2d/b2_mouse_joint.h>
#include <box2d/b2_revolute_joint.h>

#include "engine/physics/body_link.h"
#include "engine/physics/joints.h"

// These give a joint its Box2D counterpart for as long as its bodies are there. `ground` is a static
// body at the world's origin.

class TargetLink {
 public:
  explicit TargetLink(TargetJoint& joint) : part(joint) {}

  void Update(const NativeBody& ground, const BodyLink* own);

  Ref<TargetJoint> part;

 private:
  std::shared_ptr<b2MouseJoint> _joint;
};

class HingeLink {
 public:
  explicit HingeLink(HingeJoint& joint) : part(joint) {}

  void Update(const NativeBody& ground, const BodyLink* own, const BodyLink* connected);

  Ref<HingeJoint> part;

 private:
  std::shared_ptr<b2RevoluteJoint> _joint;
  bool _joinsTwoBodies = false;  // so that losing the other one does not pin this one to the world
};
