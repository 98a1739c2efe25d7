/*
 * Registers this hero's component types in a single call, so that scene data can name them. A new
 * component of this hero has to join the list.
 */
#include "heroes/sherlock_gumo/components.h"

#include "heroes/sherlock_gumo/crocodile.h"
#include "heroes/sherlock_gumo/game1.h"
#include "heroes/sherlock_gumo/game2.h"
#include "heroes/sherlock_gumo/game2_actor.h"
#include "heroes/sherlock_gumo/game3.h"
#include "heroes/sherlock_gumo/game3_actor.h"
#include "heroes/sherlock_gumo/game4.h"
#include "heroes/sherlock_gumo/game4_stickers.h"
#include "heroes/sherlock_gumo/game5.h"
#include "shell/hero_scene/game_manager.h"

// Adds no behaviour to GameManager, but gives this hero a type of its own to register.
class SherlockGumoGameManager final : public GameManager {};

void RegisterSherlockGumo() {
  RegisterComponents<SherlockGumoGameManager, SherlockGumo_Game1, SherlockGumo_Game2, SherlockGumo_Game2_Actor,
                     SherlockGumo_Crocodile, SherlockGumo_Game3, SherlockGumo_Game3_Actor, SherlockGumo_Game4,
                     SherlockGumo_Game4_Stickers, SherlockGumo_Game5>();
}
