/*
 * Registers the hero's game manager, both games and the hole monster in one call. The manager adds
 * nothing to GameManager but a type of its own.
 */
#include "heroes/thor_tavo/components.h"

#include "heroes/thor_tavo/game1.h"
#include "heroes/thor_tavo/game2.h"
#include "heroes/thor_tavo/hole_monster.h"
#include "shell/hero_scene/game_manager.h"

class ThorTavoGameManager final : public GameManager {};

void RegisterThorTavo() {
  RegisterComponents<ThorTavoGameManager, ThorTavo_Game1, ThorTavo_Game2, ThorTavo_HoleMonster>();
}
