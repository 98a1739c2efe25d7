/*
 * Swipes a cloud aside on one screen and strikes monsters in holes on the other. Both note a
 * place, rest, and then act on that place, as a player with slow reactions would. The final level
 * taps a cloud instead.
 */
#include "heroes/thor_tavo/game1.h"
#include "heroes/thor_tavo/game2.h"
#include "playtest/bot.h"

namespace {

Routine SwipeClouds(Hand& hand, ThorTavo_Game1& game) {
  if (IsTouchLocked()) co_return;
  const Vec2 cloud = Named(game, "LeftCloud")->WorldPosition();
  const float length = hand.Chance(0.15f) ? 120 : 450;  // the short one fails
  co_await Hand::Rest(hand.Between(0.3f, 1.5f));
  co_await hand.Drag(cloud, cloud + Vec2(length, 0), hand.Between(0.2f, 1));
}

Routine StrikeMonsters(Hand& hand, ThorTavo_Game2& game) {
  if (IsTouchLocked()) co_return;
  if (ThorTavo_Game2::_currentLevel == ThorTavo_Game2::ELevel::Final) {
    const Ref<Node> cloud = Named(game, "MiddleCloud");
    co_await Hand::Rest(hand.Between(0.3f, 1));
    co_await hand.Tap(cloud);
    co_return;
  }
  const bool isCareless = hand.Chance(0.2f);
  const auto targets = Visible(Named(game, "Holes"), [isCareless](Node& node) {
    return node.Get<Collider>() && (isCareless || node.Parent()->HasTag(ETag::Collect));
  });
  if (targets.empty()) co_return;
  // Point() fixes the place now, so the tap does not follow the node. The roll is cut to a whole
  // number and wrapped: 57.3 with four targets gives 57 % 4 = 1.
  const Vec2 seen = Hand::Aim(targets[static_cast<std::size_t>(hand.Between(0, 100)) % targets.size()]).Point();
  co_await Hand::Rest(hand.Between(0.3f, 0.9f));  // it may be gone by then
  co_await hand.Tap(seen);
}

const BotFor<ThorTavo_Game1> CLOUD_BOT(SwipeClouds);
const BotFor<ThorTavo_Game2> HAMMER_BOT(StrikeMonsters);

}  // namespace
