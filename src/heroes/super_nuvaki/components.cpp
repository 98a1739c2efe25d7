/*
 * Registers the two games and a GameManager subclass that adds nothing of its own.
 */
#include "heroes/super_nuvaki/components.h"

#include "heroes/super_nuvaki/game1.h"
#include "heroes/super_nuvaki/game2.h"
#include "shell/hero_scene/game_manager.h"

class SuperNuvakiGameManager final : public GameManager {};

void RegisterSuperNuvaki() { RegisterComponents<SuperNuvakiGameManager, SuperNuvaki_Game1, SuperNuvaki_Game2>(); }
