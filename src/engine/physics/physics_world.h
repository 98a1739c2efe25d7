#pragma once

#include "engine/physics/collider_pointer.h"
#include "engine/physics/contacts.h"
#include "engine/physics/simulation.h"

// All physics of the running engine. For the engine's own use.
class PhysicsWorld {
 public:
  PhysicsWorld();
  ~PhysicsWorld();

  static PhysicsWorld& Current();

  // One fixed step: bodies move, then contacts are told.
  void Step();

  Simulation simulation;
  Contacts contacts;
  ColliderPointer pointer;
};
