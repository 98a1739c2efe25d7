/*
 * Taps suns on one screen, and on the other taps a meteor until the laser step, then holds the
 * hero down.
 */
#include "heroes/super_nuvaki/game1.h"
#include "heroes/super_nuvaki/game2.h"
#include "playtest/bot.h"
#include "toolkit/gesture/user_input_gesture_action.h"

namespace {

Routine CatchSuns(Hand& hand, SuperNuvaki_Game1& game) {
  if (IsTouchLocked()) co_return;
  const bool isCareless = hand.Chance(0.005f);
  const auto suns = Visible(game, [isCareless](Node& sun) {
    return sun.Get<UserInputGestureAction>() && IsInReach(sun.WorldPosition()) &&
           (isCareless || !sun.HasTag(ETag::FailSun));
  });
  if (suns.empty()) co_return;
  const Ref<Node> sun = suns.back();
  // A BigSuccessSun is tapped without delay; the others get a short reaction time.
  if (!sun->HasTag(ETag::BigSuccessSun)) co_await Hand::Rest(hand.Between(0.2f, 0.8f));
  // The sun may have moved during the rest, so its reach is checked again.
  if (IsInReach(sun->WorldPosition())) co_await hand.Tap(sun);
}

Routine PushMeteor(Hand& hand, SuperNuvaki_Game2& game) {
  if (game.LocationStep() != SuperNuvaki_Game2::ELocationStep::Laiser) {
    if (!IsTouchLocked()) co_await hand.Tap(Named(game, "Meteor"));
  } else if (!hand.IsDown()) {
    // Pressed once and left down, so later moves in this step do nothing while the finger holds.
    co_await Hand::Rest(1);
    co_await hand.Press(Named(game, "Hero"));
  }
}

const BotFor<SuperNuvaki_Game1> SUN_BOT(CatchSuns);
const BotFor<SuperNuvaki_Game2> METEOR_BOT(PushMeteor);

}  // namespace
