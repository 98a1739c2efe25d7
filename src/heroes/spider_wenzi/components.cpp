/*
 * Registers the component types of this hero's scenes with the engine in one call.
 */
#include "heroes/spider_wenzi/components.h"

#include "heroes/spider_wenzi/enemy.h"
#include "heroes/spider_wenzi/game1.h"
#include "heroes/spider_wenzi/game2.h"
#include "heroes/spider_wenzi/game3.h"
#include "heroes/spider_wenzi/goblin.h"
#include "heroes/spider_wenzi/goblin_bomb.h"
#include "shell/hero_scene/game_manager.h"

// Adds nothing to GameManager but a type of its own, which the list below can name.
class SpiderWenziGameManager final : public GameManager {};

void RegisterSpiderWenzi() {
  RegisterComponents<SpiderWenziGameManager, SpiderWenzi_Game1, SpiderWenzi_Enemy, SpiderWenzi_Game2,
                     GotoBuildingCharacter, SpiderWenzi_Game3, GreenGoblin, GreenGoblinBomb>();
}
