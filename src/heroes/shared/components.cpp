/*
 * Registers the shooting duel's four components, the sketch book and the sticker board by type in
 * one call; a new shared component needs its own entry before this call covers it.
 */
#include "heroes/shared/components.h"

#include "engine/scene/component.h"
#include "heroes/shared/shooting_duel/shooting_game_actor.h"
#include "heroes/shared/shooting_duel/shooting_game_bullet.h"
#include "heroes/shared/shooting_duel/shooting_game_enemy.h"
#include "heroes/shared/shooting_duel/shooting_game_manager.h"
#include "heroes/shared/sketch_book.h"
#include "heroes/shared/sticker_board.h"

void RegisterSharedHeroComponents() {
  // One line for each mechanism.
  RegisterComponents<ShootingGameActor, ShootingGameBullet, ShootingGameEnemy, ShootingGameManager>();
  RegisterComponents<SketchBook_K>();
  RegisterComponents<StickerBoard>();
}
