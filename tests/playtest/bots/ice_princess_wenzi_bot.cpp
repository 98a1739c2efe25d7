/*
 * Holds a beam on fires or on a giant's marker, taps in front of a wave, and places bridge
 * stickers. The beam screens share HoldBeam, and the bridge uses the shared sticker move.
 */
#include "heroes/ice_princess_wenzi/game1.h"
#include "heroes/ice_princess_wenzi/game2.h"
#include "heroes/ice_princess_wenzi/game3.h"
#include "heroes/ice_princess_wenzi/game4.h"
#include "playtest/bots/sticker_move.h"

namespace {

// Holds the beam on a target for a while, and sometimes on the sky above it.
Routine HoldBeam(Hand& hand, Ref<Node> target) {
  co_await Hand::Rest(hand.Between(0.3f, 0.9f));
  if (hand.Chance(0.1f)) co_await hand.Hold(target->WorldPosition() + Vec2(-150, 250), 0.5f);
  // Press works out the aim once, so the finger then stays where it landed, even if the target
  // moves on.
  co_await hand.Hold(target, hand.Between(1, 3.5f));
}

Routine PutOutFires(Hand& hand, IcePrincessWenzi_Game1& game) {
  const auto fires = Visible(game, ETag::Obstacle);
  if (IsTouchLocked() || fires.empty()) co_return;
  const Ref<Node> fire = hand.Chance(0.5f) ? fires.front() : fires.back();
  co_await HoldBeam(hand, fire);
}

Routine PeltWave(Hand& hand, IcePrincessWenzi_Game2& game) {
  if (IsTouchLocked()) co_return;
  co_await Hand::Rest(hand.Between(0.1f, 0.4f));
  // Aims up to 150 left of the wave, but never beyond 1200: a wave at 1400 less 100 gives 1300,
  // which is cut to 1200.
  const float x = std::min(Named(game, "Wave")->X() - hand.Between(0, 150), 1200.0f);
  co_await hand.Tap(InPanel({x, hand.Between(130, 500)}));
}

Routine FreezeGiant(Hand& hand, IcePrincessWenzi_Game3& game) {
  if (!IsTouchLocked()) co_await HoldBeam(hand, Named(game, "Marker"));
}

// Hands back the routine of PlaceSticker, which checks the touch lock itself.
Routine BuildBridge(Hand& hand, IcePrincessWenzi_Game4& game) { return PlaceSticker(hand, game); }

const BotFor<IcePrincessWenzi_Game1> FIRE_BOT(PutOutFires);
const BotFor<IcePrincessWenzi_Game2> WAVE_BOT(PeltWave);
const BotFor<IcePrincessWenzi_Game3> GIANT_BOT(FreezeGiant);
const BotFor<IcePrincessWenzi_Game4> BRIDGE_BOT(BuildBridge);

}  // namespace
