/*
 * Shoots falling rocks, climbs a tower and steers a hero in a duel. Rocks and floors take one tap
 * a move, after a look at what is near. In the duel the finger stays down between moves, so the
 * hero is pressed again only after a release.
 */
#include "engine/physics/collider.h"
#include "heroes/iron_nuvaki/game1.h"
#include "heroes/iron_nuvaki/game1_actor.h"
#include "heroes/iron_nuvaki/game1_obstacle.h"
#include "heroes/iron_nuvaki/game2.h"
#include "heroes/iron_nuvaki/game3.h"
#include "heroes/iron_nuvaki/game3_enemy.h"
#include "playtest/bot.h"

namespace {

Routine ShootRocks(Hand& hand, IronNuvaki_Game1& game) {
  if (IsTouchLocked()) co_return;
  const auto falling = Visible(game, [](Node& node) {
    return node.Get<IronNuvaki_Game1_Obstacle>() && CanBeHit(node) && node.Y() > IronNuvaki_Game1_Actor::SKY_BOTTOM &&
           IsInReach(node.WorldPosition());
  });
  if (falling.empty()) co_return;
  const Ref<Node> obstacle = falling.front();
  const float rest = hand.Chance(0.15f) ? 1.2f : hand.Between(0.1f, 0.4f);
  co_await Hand::Rest(rest);
  // The rock may have gone during the rest, so the reference is tested before it is used.
  if (obstacle) co_await hand.Tap(obstacle);
}

// Waits while a guard or a shot on the next floor is near, but not always.
Routine ClimbTower(Hand& hand, IronNuvaki_Game2& game) {
  if (IsTouchLocked()) co_return;
  // Danger is judged around the place where the hero would arrive, one floor up, and not around
  // the hero.
  const Vec2 landing = Named(game, "Hero")->WorldPosition() + Vec2(0, IronNuvaki_Game2::FLOOR_HEIGHT);
  const auto dangers = Visible(game, [landing](Node& node) {
    const Vec2 gap = glm::abs(node.WorldPosition() - landing);
    // A guard 200 to the side and 50 above the landing blocks the climb; one 400 to the side does
    // not.
    return (node.HasTag(ETag::Enemy) || node.HasTag(ETag::EnemyNormalLaiser)) && gap.y < 120 && gap.x < 330;
  });
  // The roll is made anew on each blocked move, so a long wait can still end in a risky climb.
  if (!dangers.empty() && !hand.Chance(0.005f)) co_return;
  co_await hand.Tap(Named(game, "ClimbButton"));
  co_await Hand::Rest(hand.Between(0.4f, 1.1f));
}

// Follows a super item if there is one, and else Tavo.
Routine FightTavo(Hand& hand, IronNuvaki_Game3& game) {
  const Ref<Node> hero = Named(game, "Hero");
  if (IsTouchLocked()) co_return;
  if (!hand.IsDown()) co_await hand.Press(hero);
  const auto items = Visible(game, ETag::SuperItem);
  const Ref<Node> target =
      items.empty() ? game.GetNode().GetInChildren<IronNuvaki_Game3_Enemy>()->GetNode() : *items.front();
  // Keeps the hero's own x and takes only the height from the target. The point is fixed when the
  // move starts, so a target that moves meanwhile is followed on the next one.
  co_await hand.MoveTo(Vec2(hero->WorldPosition().x, target->WorldPosition().y), 0.3f);
  if (hand.Chance(0.2f)) co_await hand.Release();
}

const BotFor<IronNuvaki_Game1> ROCK_BOT(ShootRocks);
const BotFor<IronNuvaki_Game2> TOWER_BOT(ClimbTower);
const BotFor<IronNuvaki_Game3> DUEL_BOT(FightTavo);

}  // namespace
