/*
 * Registers this hero's components by type and defines the manager class that goes with them.
 */
#include "heroes/rainbow_surri/components.h"

#include "heroes/rainbow_surri/game1.h"
#include "heroes/rainbow_surri/game1_window_character.h"
#include "heroes/rainbow_surri/game2.h"
#include "heroes/rainbow_surri/game2_actor.h"
#include "heroes/rainbow_surri/game3.h"
#include "heroes/rainbow_surri/game4.h"
#include "shell/hero_scene/game_manager.h"

// Adds no behaviour to GameManager; it gives this hero's manager a type of its own to register.
class RainbowSurriGameManager final : public GameManager {};

void RegisterRainbowSurri() {
  RegisterComponents<RainbowSurriGameManager, RainbowSurri_Game1, RainbowSurri_Game1_WindowCharacter,
                     RainbowSurri_Game2, RainbowSurri_Game2_Actor, RainbowSurri_Game3, RainbowSurri_Game4>();
}
