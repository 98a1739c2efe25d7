#pragma once

#include "core/layout.h"
#include "modules/sound/sound_controller.h"

// The two ways in which a game ends. Both stop the music and the sound loops; neither clears the
// touch lock.

// Tells the scene's manager, which brings on the next part.
void EndGame(Ref<SoundController> sound);

// Switches `game` off and `nextGame` on behind the iris, which closes on a point of the game's parent.
Routine CoHandOver(Ref<SoundController> sound, Ref<Node> game, Ref<Node> nextGame, Vec2 irisCenter = DESIGN_CENTER);
