/*
 * Throws nets at moths, dodges bullies on a climb and nets a goblin. The moth and goblin screens
 * choose a node and tap it, with some shots going elsewhere. The climb acts only when a bully is
 * close above, and then waits, drags or taps.
 */
#include "heroes/spider_wenzi/enemy.h"
#include "heroes/spider_wenzi/game1.h"
#include "heroes/spider_wenzi/game2.h"
#include "heroes/spider_wenzi/game3.h"
#include "heroes/spider_wenzi/goblin_bomb.h"
#include "playtest/bot.h"

namespace {

Routine NetMoths(Hand& hand, SpiderWenzi_Game1& game) {
  if (IsTouchLocked()) co_return;
  if (game.GameKind() != SpiderWenzi_Game1::EGameKind::SpiderNetShotGame) {
    co_await hand.Tap(Named(game, "Nuvaki"));
    co_return;
  }
  co_await Hand::Rest(hand.Between(0.3f, 0.9f));
  const auto moths = Visible(game, [](Node& node) {
    const Ref<SpiderWenzi_Enemy> moth = node.Get<SpiderWenzi_Enemy>();
    return moth && !moth->IsCaught();
  });
  // With no free moth in sight, and otherwise one time in ten, the net goes to a random point of
  // the panel.
  if (moths.empty() || hand.Chance(0.1f)) {
    co_await hand.Tap(InPanel({hand.Between(100, 1100), hand.Between(60, 560)}));
  } else {
    co_await hand.Tap(hand.AnyOf(moths));
  }
}

Routine DodgeBullies(Hand& hand, SpiderWenzi_Game2& game) {
  if (IsTouchLocked()) co_return;
  const Vec2 wenzi = Named(game, "Wenzi")->WorldPosition();
  const bool isInDanger = std::ranges::any_of(Visible(game, ETag::Enemy), [wenzi](const Ref<Node>& bully) {
    const Vec2 away = bully->WorldPosition() - wenzi;
    // A bully 30 to the side and 200 above is a danger; one 60 to the side, or level with Wenzi,
    // is not.
    return bully->Get<Collider>() && std::abs(away.x) < 50 && away.y > 0 && away.y < 330;
  });
  if (!isInDanger) co_return;

  // The columns are taken to mirror each other about x = 0 in the world: from -200 the other one
  // is at 200.
  const Vec2 otherColumn{-wenzi.x, wenzi.y};
  // The second roll is made only when the first fails, so about 20 moves in 100 wait too long, 24
  // drag and 56 tap.
  if (hand.Chance(0.2f)) {
    co_await Hand::Rest(1.5f);
  } else if (hand.Chance(0.3f)) {
    co_await hand.Drag(wenzi, otherColumn, 0.25f);
  } else {
    co_await hand.Tap(otherColumn);
  }
}

Routine NetGoblin(Hand& hand, SpiderWenzi_Game3& game) {
  if (IsTouchLocked()) co_return;
  co_await Hand::Rest(hand.Between(0.1f, 0.5f));
  const auto bombs = Visible(game, [](Node& node) { return node.Get<GreenGoblinBomb>() && node.Get<Collider>(); });
  Ref<Node> target = Named(game, "Goblin");
  if (!bombs.empty() && hand.Chance(0.15f)) target = bombs.front();
  co_await hand.Tap(target);
}

const BotFor<SpiderWenzi_Game1> MOTH_BOT(NetMoths);
const BotFor<SpiderWenzi_Game2> CLIMB_BOT(DodgeBullies);
const BotFor<SpiderWenzi_Game3> GOBLIN_BOT(NetGoblin);

}  // namespace
