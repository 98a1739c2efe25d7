#include "heroes/sherlock_gumo/game1.h"
#include "heroes/sherlock_gumo/game2.h"
#include "heroes/sherlock_gumo/game3_actor.h"
#include "heroes/sherlock_gumo/game4.h"
#include "heroes/sherlock_gumo/game5.h"
#include "playtest/bot.h"
#include "playtest/bots/sticker_move.h"

namespace {

// Keeps the finger down, and takes it to `aim`. Now and then it slips off.
Routine Lead(Hand& hand, Hand::Aim aim) {
  if (!hand.IsDown() || hand.Chance(0.1f)) co_await hand.Press(aim);
  co_await hand.MoveTo(aim, 0.1f);
  co_await Hand::Rest(0.3f);
}

// Now and then it lifts the finger and does nothing for long enough to hear the reminder.
Routine Dawdle(Hand& hand) {
  constexpr float LONGER_THAN_A_REMINDER = 11;
  co_await hand.Release();
  co_await Hand::Rest(LONGER_THAN_A_REMINDER);
}

Routine MendMap(Hand& hand, SherlockGumo_Game1& game) { return PlaceSticker(hand, game); }

Routine RaisePillars(Hand& hand, SherlockGumo_Game4& game) { return PlaceSticker(hand, game); }

// Straight on, with a little weaving, and no eye for crocodiles.
Routine SteerBoat(Hand& hand, SherlockGumo_Game2& game) {
  if (IsTouchLocked()) co_return;
  if (hand.Chance(0.04f)) {
    co_await Dawdle(hand);
  } else {
    co_await Lead(hand, InPanel({Named(game, "Boat")->X() + 300, hand.Between(120, 440)}));
  }
}

Routine HuntKeys(Hand& hand, SherlockGumo_Game3& game) {
  if (IsTouchLocked()) co_return;
  const Ref<SherlockGumo_Game3_Actor> gumo = game.GetNode().GetInChildren<SherlockGumo_Game3_Actor>();
  const Ref<Node> cave = Visible(game, ETag::PassCheck).front();
  const float caveDistance = glm::distance(gumo->GetNode().WorldPosition(), cave->WorldPosition());
  const bool hasAllKeys = gumo->KeyCount() == SherlockGumo_Game3_Actor::COMPLETE_KEY_COUNT;
  // With one key it may think that enough, which only makes the bags bounce.
  const bool isHasty = gumo->KeyCount() == 1 && caveDistance > 200 && hand.Chance(0.3f);
  if (const Ref<Node> bag = gumo->BagInHand()) {
    co_await Hand::Rest(1);
    co_await hand.Tap(bag);
  } else if (hand.Chance(0.05f)) {
    co_await Dawdle(hand);
  } else if (hasAllKeys || isHasty) {
    co_await Lead(hand, cave);
    co_await Hand::Rest(caveDistance / SherlockGumo_Game3_Actor::ACTOR_WALK_SPEED);
  } else {
    co_await Lead(hand, Visible(game, ETag::Collect).front()->WorldPosition() - Vec2(0, 60));
  }
}

Routine TryKeys(Hand& hand, SherlockGumo_Game5& game) {
  co_await Hand::Rest(hand.Between(0.4f, 1.2f));
  if (IsTouchLocked()) co_return;
  const Ref<Node> keyHole = Visible(Named(game, "KeyHoles"), [](Node& node) { return node.ChildCount() == 0; }).front();
  const Ref<Node> key = Named(game, "KeyBar")->Child(hand.Chance(0.4f) ? 0 : keyHole->SiblingIndex());
  const Vec2 drop = keyHole->WorldPosition() + Vec2(hand.Chance(0.15f) ? 300 : 0, 0);
  co_await hand.Drag(key, drop, 0.7f);
}

const BotFor<SherlockGumo_Game1> MAP_BOT(MendMap);
const BotFor<SherlockGumo_Game2> BOAT_BOT(SteerBoat);
const BotFor<SherlockGumo_Game3> HUNT_BOT(HuntKeys);
const BotFor<SherlockGumo_Game4> PILLAR_BOT(RaisePillars);
const BotFor<SherlockGumo_Game5> KEY_BOT(TryKeys);

}  // namespace
