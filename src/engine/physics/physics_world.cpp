#include "engine/physics/physics_world.h"

#include "engine/base/fault.h"

namespace {

PhysicsWorld* current = nullptr;

}  // namespace

PhysicsWorld::PhysicsWorld() { current = this; }

PhysicsWorld::~PhysicsWorld() { current = nullptr; }

PhysicsWorld& PhysicsWorld::Current() {
  if (!current) throw EngineError("no engine is running");
  return *current;
}

void PhysicsWorld::Step() {
  simulation.Step(contacts.Colliders());
  contacts.Update();
}
