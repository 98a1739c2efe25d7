#pragma once

#include "engine/prelude.h"

// What stands in the runner's way: a node tagged Enemy or Obstacle, with a figure, a body and a box.
// An enemy also has an ObjectAction that knocks it away and a Particles burst for being crushed.

inline bool IsFlyer(NodeArg object) { return object->NameContains("fly"); }
inline Ref<Node> ShadowOf(NodeArg object) { return object->Child(0); }

// Lets a new object drop onto the road and come to rest. A flyer then takes to the air.
Routine CoEnemyAction(Ref<Node> object);
