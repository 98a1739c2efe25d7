/*
 * Runs one fixed physics step around a Box2D world: it brings the links up to date with their
 * components, lets Box2D solve, then moves the nodes. Bodies and joints enter through Add, while
 * solids are gathered from the collider list given to each step.
 */
#include "engine/physics/simulation.h"

#include "engine/base/time.h"
#include "engine/physics/presence.h"
#include "engine/physics/units.h"

namespace {

constexpr int VELOCITY_ITERATIONS = 8;
constexpr int POSITION_ITERATIONS = 8;

// A part that comes back starts afresh, even within one step.
template <class Link>
void Replace(std::vector<Link>& links, Link link) {
  std::erase_if(links, [&](const Link& old) { return old.part == link.part; });
  links.push_back(std::move(link));
}

template <class... Link>
void DropAbsent(std::vector<Link>&... links) {
  (std::erase_if(links, [](const Link& link) { return !IsPresent(link.part.Get()); }), ...);
}

}  // namespace

// _world is declared first, so it exists before _ground is made in it and outlives the links.
Simulation::Simulation() : _world(ToMetres({0, -Rigidbody::GRAVITY})), _ground(MakeBody(_world)) {}

void Simulation::Add(Rigidbody& body) { Replace(_bodies, BodyLink(_world, body)); }

void Simulation::Add(TargetJoint& joint) { Replace(_targets, TargetLink(joint)); }

void Simulation::Add(HingeJoint& joint) { Replace(_hinges, HingeLink(joint)); }

void Simulation::Step(const std::vector<Collider*>& colliders) {
  // Comes first because the code below uses each link's part without checking it.
  DropAbsent(_bodies, _solids, _targets, _hinges);
  for (BodyLink& body : _bodies) body.FollowNode();
  UpdateSolids(colliders);
  for (BodyLink& body : _bodies) body.PassSettings();  // after the solids: a change of fixtures resets the mass
  for (TargetLink& joint : _targets) joint.Update(_ground, LinkOf(joint.part->GetNode().Get<Rigidbody>()));
  for (HingeLink& joint : _hinges) {
    joint.Update(_ground, LinkOf(joint.part->GetNode().Get<Rigidbody>()), LinkOf(joint.part->connectedBody));
  }

  _world.Step(Time::FIXED_STEP, VELOCITY_ITERATIONS, POSITION_ITERATIONS);
  for (BodyLink& body : _bodies) body.MoveNode();
}

// The pointer leads into _bodies, so it holds only until that vector next changes. Null means that
// the body is not in the simulation.
const BodyLink* Simulation::LinkOf(const Ref<Rigidbody>& body) const {
  const auto link = std::ranges::find(_bodies, body, &BodyLink::part);
  return link == _bodies.end() ? nullptr : &*link;
}

void Simulation::UpdateSolids(const std::vector<Collider*>& colliders) {
  // A collider that has become a trigger loses its fixture along with its link.
  std::erase_if(_solids, [](const SolidLink& solid) { return solid.part->isTrigger; });
  for (Collider* collider : colliders) {
    const auto isIts = [collider](const SolidLink& solid) { return solid.part == collider; };
    // A collider that is already linked keeps its link, and so its fixture.
    if (!collider->isTrigger && std::ranges::none_of(_solids, isIts)) _solids.emplace_back(*collider);
  }
  // Colliders that find the same Rigidbody become fixtures of one body.
  for (SolidLink& solid : _solids) solid.Update(_world, LinkOf(solid.part->GetNode().GetInParents<Rigidbody>()));
}
