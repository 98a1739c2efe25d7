/*
 * Hands over the component types of the hero's three mini-games, one group for each game, together
 * with a scene manager of its own. A new component needs an entry in its game's group as well as
 * its class.
 */
#include "heroes/iron_nuvaki/components.h"

#include "heroes/iron_nuvaki/game1.h"
#include "heroes/iron_nuvaki/game1_actor.h"
#include "heroes/iron_nuvaki/game1_extra_character.h"
#include "heroes/iron_nuvaki/game1_obstacle.h"
#include "heroes/iron_nuvaki/game2.h"
#include "heroes/iron_nuvaki/game2_actor.h"
#include "heroes/iron_nuvaki/game2_enemy.h"
#include "heroes/iron_nuvaki/game3.h"
#include "heroes/iron_nuvaki/game3_actor.h"
#include "heroes/iron_nuvaki/game3_enemy.h"
#include "heroes/iron_nuvaki/game3_window.h"
#include "shell/hero_scene/game_manager.h"

// Adds nothing to GameManager; it only gives this hero a distinct type to register.
class IronNuvakiGameManager final : public GameManager {};

void RegisterIronNuvaki() {
  RegisterComponents<IronNuvakiGameManager>();
  RegisterComponents<IronNuvaki_Game1, IronNuvaki_Game1_Actor, IronNuvaki_Game1_ExtraCharacter,
                     IronNuvaki_Game1_Obstacle>();
  RegisterComponents<IronNuvaki_Game2, IronNuvaki_Game2_Actor, IronNuvaki_Game2_Enemy>();
  RegisterComponents<IronNuvaki_Game3, IronNuvaki_Game3_Actor, IronNuvaki_Game3_Enemy, IronNuvaki_Game3_Window>();
}
