/*
 * Registers the hero's game manager and the components of the four games, grouped by game. The
 * first three bring an actor and one helper type besides the game itself, while the fourth
 * registers its game alone.
 */
#include "heroes/ice_princess_wenzi/components.h"

#include "heroes/ice_princess_wenzi/game1.h"
#include "heroes/ice_princess_wenzi/game1_actor.h"
#include "heroes/ice_princess_wenzi/game1_laiser.h"
#include "heroes/ice_princess_wenzi/game2.h"
#include "heroes/ice_princess_wenzi/game2_actor.h"
#include "heroes/ice_princess_wenzi/game2_wave.h"
#include "heroes/ice_princess_wenzi/game3.h"
#include "heroes/ice_princess_wenzi/game3_actor.h"
#include "heroes/ice_princess_wenzi/game3_aim.h"
#include "heroes/ice_princess_wenzi/game4.h"
#include "shell/hero_scene/game_manager.h"

// Adds nothing to GameManager but a type of its own, which gives this hero a separate name to
// register.
class IcePrincessWenziGameManager final : public GameManager {};

void RegisterIcePrincessWenzi() {
  RegisterComponents<IcePrincessWenziGameManager>();
  RegisterComponents<IcePrincessWenzi_Game1, IcePrincessWenzi_Game1_Actor, IcePrincessWenzi_Game1_Laiser>();
  RegisterComponents<IcePrincessWenzi_Game2, IcePrincessWenzi_Game2_Actor, IcePrincessWenzi_Game2_Wave>();
  RegisterComponents<IcePrincessWenzi_Game3, IcePrincessWenzi_Game3_Actor, IcePrincessWenzi_Game3_Aim>();
  RegisterComponents<IcePrincessWenzi_Game4>();
}
