/*
 * Registers the component types of this hero's games in a single call to RegisterBatGumo. A
 * component defined for these games has to be added to that list to be registered here.
 */
#include "heroes/bat_gumo/components.h"

#include "heroes/bat_gumo/car.h"
#include "heroes/bat_gumo/game1.h"
#include "heroes/bat_gumo/game2.h"
#include "heroes/bat_gumo/game3.h"
#include "heroes/bat_gumo/ground_shadow.h"
#include "heroes/bat_gumo/joker_blimo.h"
#include "heroes/bat_gumo/normal_enemy.h"
#include "heroes/bat_gumo/roadside.h"
#include "heroes/bat_gumo/shuriken.h"
#include "shell/hero_scene/game_manager.h"

// Adds nothing to GameManager but a type of its own to register.
class BatManGameManager final : public GameManager {};

void RegisterBatGumo() {
  RegisterComponents<BatManGameManager, BatMan_Game1, BatMan_Game2, BatManCar, Roadside, GroundShadow, BatMan_Game3,
                     NormalEnemy, JokerBlimo, Shuriken>();
}
