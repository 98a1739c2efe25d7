/*
 * Gets a player through the screens around the games: the consent popup, the hero carousel and the
 * opening. Consent and the opening take one step a move and read their progress from the screen,
 * while the carousel runs its three taps in one go.
 */
#include "engine/ui/toggle.h"
#include "modules/privacy/privacy_policy_popup.h"
#include "playtest/bot.h"
#include "shell/hero_scene/openning.h"
#include "shell/main_scene/main_scene_game_manager.h"

namespace {

using Dravo::Module::Utility::PrivacyPolicy::PrivacyPolicyPopup;

Routine GiveConsent(Hand& hand, PrivacyPolicyPopup& popup) {
  co_await Hand::Rest(1);
  // With two boxes unticked it takes three moves, if no tap misses: one for each box, then one for
  // Ok.
  const auto unticked = Visible(popup, [](Node& node) { return node.Get<Toggle>() && !node.Get<Toggle>()->IsOn(); });
  const Ref<Node> next = unticked.empty() ? Named(popup, "Ok") : unticked.front();
  co_await hand.Tap(next);
}

// Has a look at the second hero, turns back, and starts the first.
Routine PickFirstHero(Hand& hand, MainSceneGameManager& /*carousel*/) {
  if (MainSceneState::_touchDragBlock || IsTouchLocked()) co_return;
  const Ref<Node> controls = Util::GetInstance().UITransformPanel;
  for (const char* button : {"Icon1", "Icon0", "StartButton"}) {
    co_await Hand::Rest(2);
    co_await hand.Tap(Named(controls, button));
  }
}

Routine PlayOpening(Hand& hand, Openning& opening) {
  if (IsTouchLocked()) co_return;
  if (opening.GameStep() == Openning::EGameStep::EmergencyAndPressButton) {
    co_await Hand::Rest(2);
    co_await hand.Tap(opening.Button());
  } else if (!hand.IsDown()) {
    // Leaves the finger down, so later moves do nothing until the step changes. The tap above then
    // lifts it before pressing again.
    co_await Hand::Rest(1);
    co_await hand.Press(opening.Button());
  }
}

const BotFor<PrivacyPolicyPopup> CONSENT_BOT(GiveConsent);
const BotFor<MainSceneGameManager> CAROUSEL_BOT(PickFirstHero);
const BotFor<Openning> OPENING_BOT(PlayOpening);

}  // namespace
