#include "playtest/bot.h"
#include "shell/hero_scene/openning.h"

namespace {

Routine PlayOpening(Hand& hand, Openning& opening) {
  if (IsTouchLocked()) co_return;
  if (opening.GameStep() == Openning::EGameStep::EmergencyAndPressButton) {
    co_await Hand::Rest(2);
    co_await hand.Tap(opening.Button());
  } else if (!hand.IsDown()) {
    co_await Hand::Rest(1);
    co_await hand.Press(opening.Button());
  }
}

const BotFor<Openning> OPENING_BOT(PlayOpening);

}  // namespace
