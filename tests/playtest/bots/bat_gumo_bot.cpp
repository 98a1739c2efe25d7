/*
 * Plays three screens: dragging stickers onto a car, jumping as things come near, and throwing at
 * a blimp. A move reads the scene afresh and gives up while touch is locked. The hand's dice add
 * slips and late reactions, so the games also meet bad play. The constants at the end tie the
 * routines to their screens.
 */
#include "heroes/bat_gumo/car.h"
#include "heroes/bat_gumo/game1.h"
#include "heroes/bat_gumo/game2.h"
#include "heroes/bat_gumo/game3.h"
#include "heroes/bat_gumo/joker_blimo.h"
#include "heroes/bat_gumo/normal_enemy.h"
#include "playtest/bot.h"

namespace {

// What can be hit now, and passes the test.
std::vector<Ref<Node>> Targets(NodeArg within, const std::function<bool(Node&)>& test) {
  return Visible(within, [&](Node& node) { return CanBeHit(node) && IsInReach(node.WorldPosition()) && test(node); });
}

Routine StickStickers(Hand& hand, BatMan_Game1& game) {
  co_await Hand::Rest(0.5f);
  // Looked up after the rest, so the lock and the stickers are current when the drag starts.
  const auto stickers = Targets(Named(game, "Content"), [](Node&) { return true; });
  if (IsTouchLocked() || stickers.empty()) co_return;
  if (game.StickerAttachCount() > 4 && hand.Chance(0.15f)) {
    co_await hand.Tap(Named(game, "Skip"));
    co_return;
  }
  const Vec2 onCar =
      Named(game.GetNode().Parent(), "ParkedCar")->ToWorld({hand.Between(-220, 220), hand.Between(-40, 25)});
  // The usual drop is a random spot in the car's own space, turned into a world point. About 15
  // drops in 100 go to a fixed panel point instead.
  const Vec2 drop = hand.Chance(0.15f) ? InPanel({500, 620}) : onCar;
  co_await hand.Drag(hand.AnyOf(stickers), drop, 0.8f);
}

Routine JumpOnToys(Hand& hand, BatMan_Game2& game) {
  const Ref<Node> car = Named(game.GetNode().Parent(), "Car");
  if (IsTouchLocked() || car->Get<BatManCar>()->IsJumped()) co_return;
  const auto isNear = [&](Node& thing) {
    const float gap = thing.WorldPosition().x - car->WorldPosition().x;
    // Only things ahead of the car count. Something 300 ahead already calls for a jump, but a
    // BoostItem does so only once it is less than 220 ahead.
    return gap > 0 && gap < (thing.HasTag(ETag::BoostItem) ? 220 : 400);
  };
  if (Targets(game, isNear).empty()) co_return;
  if (hand.Chance(0.12f)) co_await Hand::Rest(1);  // too late
  co_await hand.Tap(InPanel({900, 400}));
}

Routine ThrowStars(Hand& hand, BatMan_Game3& game) {
  if (IsTouchLocked()) co_return;
  const auto prankster = Targets(game, [](Node& node) { return static_cast<bool>(node.Get<JokerBlimo>()); });
  const auto friends = Targets(game, [](Node& node) { return static_cast<bool>(node.Get<NormalEnemy>()); });
  if (!prankster.empty()) {
    const float rest = hand.Chance(0.08f) ? 3 : hand.Between(0.1f, 0.4f);
    co_await Hand::Rest(rest);
    co_await hand.Tap(prankster.front());
  } else if (!friends.empty() && hand.Chance(0.004f * static_cast<float>(friends.size()))) {
    // The chance grows with the crowd: five friends in reach give 0.004 * 5 = 0.02 for a move.
    co_await hand.Tap(hand.AnyOf(friends));
  }
}

const BotFor<BatMan_Game1> STICKER_BOT(StickStickers);
const BotFor<BatMan_Game2> CHASE_BOT(JumpOnToys);
const BotFor<BatMan_Game3> THROWING_BOT(ThrowStars);

}  // namespace
