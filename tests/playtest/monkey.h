#pragma once

#include "playtest/hand.h"
#include "shell/hero_scene/game_manager.h"

// A few random taps, drags, holds, releases over the home button and visits to its popup. It ends
// with the finger up and the popup closed, and never answers yes.
Routine CoMonkeyBurst(Hand& hand, Ref<GameManager> heroScene);
