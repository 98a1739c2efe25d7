#pragma once

#include "engine/scene/node.h"

// Whether a collider, body or joint takes part in physics: it leaves as soon as it is destroyed.
inline bool IsPresent(const Component* part) {
  return part && part->IsLive() && part->GetNode().IsActiveInHierarchy() && !part->IsDestroyed() &&
         !part->GetNode().IsDestroyed();
}
