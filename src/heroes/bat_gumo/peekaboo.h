#pragma once

#include "engine/prelude.h"

// The moves of all who hide behind the throwing game's buildings.

Routine CoPopUp(Ref<Node> figure);

// Sinks out of sight without having shown itself.
Routine CoDuck(Ref<Node> figure);

// Two hops away from a hit.
Routine CoReel(Ref<Node> figure, bool toTheLeft);

// Gumo is pleased with his throw.
void CheerGumo(SkeletonAnimation& gumo, bool toTheLeft);

bool IsShuriken(const Collider& other);
