#pragma once

#include "engine/prelude.h"

// What moves in the background of Captain Surri's games.

// Sets the stars twinkling one after another, so that they are out of step.
Routine CoStarBlingAction(Ref<Node> starParent);

// Floats a piece up by `rise` and down again, for ever.
Routine CoScaleLoopObject(Ref<Node> piece, float rise);
