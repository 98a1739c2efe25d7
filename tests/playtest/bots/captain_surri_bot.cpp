/*
 * Plays a shooting screen, a planet screen and a duel. The first two make complete taps, while the
 * duel keeps the finger down from one move to the next and steers Surri with it. So the duel has
 * to check whether the finger is down before it presses or leaves.
 */
#include "heroes/captain_surri/game1.h"
#include "heroes/captain_surri/game2.h"
#include "heroes/captain_surri/game3.h"
#include "playtest/bot.h"

namespace {

// Fires when the sight lights up, and now and then when it does not.
Routine ShootTheRing(Hand& hand, CaptainSurri_Game1& game) {
  if (IsTouchLocked() || !(Named(game, "SightLit")->IsActive() || hand.Chance(0.004f))) co_return;
  co_await hand.Tap(Named(game, "Sight"));
  co_await Hand::Rest(0.4f);
}

Routine TapPlanets(Hand& hand, CaptainSurri_Game2& game) {
  if (IsTouchLocked()) co_return;
  const Ref<Node> planets = Named(game, "Planets");
  // The game step serves as the child index, so step 2 picks the third planet. One time in ten it
  // is the last planet, whatever the step.
  const int planet = hand.Chance(0.1f) ? planets->ChildCount() - 1 : game.GameStep();
  co_await hand.Tap(planets->Child(planet));
  co_await Hand::Rest(hand.Between(0, 0.3f));
}

// Drags Surri level with a super item, or else with the enemy.
Routine FightDuels(Hand& hand, CaptainSurri_Game3& game) {
  constexpr float GUN_DROP = 50;
  constexpr float GRIP = 60;
  const Ref<Node> surri = Named(game, "Surri");
  const auto items = Visible(game, ETag::SuperItem);
  const auto enemies = Visible(game, ETag::Enemy);
  if (IsTouchLocked() || enemies.empty()) {
    // The press outlasts a single move, so it has to be ended here when there is nothing to fight.
    if (hand.IsDown()) co_await hand.Release();
    co_return;
  }
  const bool seesItem = !items.empty() && items.back() != surri;
  const Vec2 goal{hand.Between(220, 300), seesItem ? items.back()->Y() : enemies.front()->Y() + GUN_DROP};
  if (!hand.IsDown()) co_await hand.Press(surri);
  co_await hand.MoveTo(InPanel(goal), 0.3f);
  // Surri further than GRIP from the goal after the move is taken as a lost hold. Letting go makes
  // the next move press on Surri again.
  if (glm::distance(surri->Position(), goal) > GRIP) co_await hand.Release();
}

const BotFor<CaptainSurri_Game1> RING_BOT(ShootTheRing);
const BotFor<CaptainSurri_Game2> PLANET_BOT(TapPlanets);
const BotFor<CaptainSurri_Game3> DUEL_BOT(FightDuels);

}  // namespace
