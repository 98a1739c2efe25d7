/*
 * Registers the hero's component types in one call.
 */
#include "heroes/captain_surri/components.h"

#include "heroes/captain_surri/game1.h"
#include "heroes/captain_surri/game1_riders.h"
#include "heroes/captain_surri/game1_touch_collect_area.h"
#include "heroes/captain_surri/game2.h"
#include "heroes/captain_surri/game3.h"
#include "heroes/captain_surri/game3_enemy.h"
#include "shell/hero_scene/game_manager.h"

// Adds nothing to GameManager, but gives this hero a manager type of its own to register.
class CaptainSurriGameManager final : public GameManager {};

void RegisterCaptainSurri() {
  // A component type has to be listed here before scene data can name it.
  RegisterComponents<CaptainSurriGameManager, CaptainSurri_Game1, CaptainSurri_Game1_Enemy, CaptainSurri_SuperItem,
                     CaptainSurri_TouchCollectArea, CaptainSurri_Game2, CaptainSurri_Game3, CaptainSurri_Game3_Actor,
                     CaptainSurri_Game3_Enemy>();
}
