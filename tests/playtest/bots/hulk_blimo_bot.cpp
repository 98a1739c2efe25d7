/*
 * Pops balloons on one screen, and on the other runs, jumps and fights with single taps at the
 * middle of the panel. The running part depends on timing, so it acts only while an enemy is in a
 * narrow band ahead.
 */
#include "heroes/hulk_blimo/game1.h"
#include "heroes/hulk_blimo/game2.h"
#include "playtest/bot.h"

namespace {

Routine PopBalloons(Hand& hand, HulkBlimo_Game1& game) {
  co_await Hand::Rest(hand.Between(0.3f, 1.6f));
  const auto balloons = Visible(Named(game, "Balloons"), [](Node& balloon) {
    return balloon.Get<CircleCollider>() && IsInReach(balloon.WorldPosition());
  });
  if (!balloons.empty()) co_await hand.Tap(balloons.front());
}

// Jumps at about half of the enemies, and runs into everything else.
Routine RunAndPush(Hand& hand, HulkBlimo_Game2& game) {
  if (IsTouchLocked()) co_return;
  const Ref<Node> blimo = Named(game, "Blimo");
  if (game.Level() == HulkBlimo_Game2::EGameLevel::Fight) {
    if (hand.Chance(0.05f)) co_await Hand::Rest(1.5f);
    co_await hand.Tap(InPanel(DESIGN_CENTER));
    co_return;
  }

  // The band runs from 240 to 280 ahead of Blimo. A gap of 250 is 10 off the middle and counts,
  // while 290 is 30 off and does not.
  const bool isEnemyNear = std::ranges::any_of(Visible(game, ETag::Enemy), [blimo](Ref<Node> enemy) {
    return enemy->Get<Collider>() && std::abs(enemy->WorldPosition().x - blimo->WorldPosition().x - 260) < 20;
  });
  if (!isEnemyNear) co_return;
  if (hand.Chance(0.5f)) co_await hand.Tap(InPanel(DESIGN_CENTER));
  // Rests whether it jumped or not, or the same enemy could be rolled for again while still in the
  // band.
  co_await Hand::Rest(0.5f);
}

const BotFor<HulkBlimo_Game1> BALLOON_BOT(PopBalloons);
const BotFor<HulkBlimo_Game2> RUN_BOT(RunAndPush);

}  // namespace
