#pragma once

#include <vector>

#include "engine/physics/joint_links.h"
#include "engine/physics/solid_link.h"

// Moves Rigidbodies, with their joints and the solids that they run into. It reads the components'
// fields afresh at each step, and drops those that are no longer present.
class Simulation {
 public:
  Simulation();

  void Add(Rigidbody& body);
  void Add(TargetJoint& joint);
  void Add(HingeJoint& joint);

  void Step(const std::vector<Collider*>& colliders);

 private:
  const BodyLink* LinkOf(const Ref<Rigidbody>& body) const;
  void UpdateSolids(const std::vector<Collider*>& colliders);

  b2World _world;
  NativeBody _ground;
  std::vector<BodyLink> _bodies;
  std::vector<SolidLink> _solids;
  std::vector<TargetLink> _targets;
  std::vector<HingeLink> _hinges;
};
