/*
 * Registers the hero's components in one call; HulkBlimoGameManager adds nothing to GameManager
 * except a type of its own to register.
 */
#include "heroes/hulk_blimo/components.h"

#include "heroes/hulk_blimo/game1.h"
#include "heroes/hulk_blimo/game2.h"
#include "heroes/hulk_blimo/runner.h"
#include "shell/hero_scene/game_manager.h"

class HulkBlimoGameManager final : public GameManager {};

void RegisterHulkBlimo() { RegisterComponents<HulkBlimoGameManager, HulkBlimo_Game1, HulkBlimo_Game2, HulkBlimo>(); }
