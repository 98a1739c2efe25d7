/*
 * Answers a shot that reaches the glass: Surri turns angry, the shot vanishes with a burst of
 * glass, and the node's next child replaces its current look.
 */
#include "heroes/iron_nuvaki/game3_window.h"

#include "engine/physics/collider.h"
#include "heroes/iron_nuvaki/game3.h"
#include "heroes/shared/props.h"

void IronNuvaki_Game3_Window::OnContactEnter(Collider& other) {
  using ESurriAnimation = IronNuvaki_Game3::ESurriAnimation;
  // At a count of 3 the last look, child 3, is showing. Without this test another shot would move
  // on to child 4, which is not a look.
  if (!other.GetNode().NameContains("Enemy") || _currentWindowNum >= WINDOW_MAX_COUNT) return;

  PlayNarration(Random::Range(0, 2) == 1 ? "narr_ironnuvaki_game3_10" : "narr_ironnuvaki_game3_09");
  _surriSkeletonAnimation->ClearTracks();
  _surriSkeletonAnimation->Play(ESurriAnimation::Angry).ThenLoop(ESurriAnimation::Idle);
  other.GetNode().SetActive(false);
  StartRoutine(&IronNuvaki_Game3_Window::CoWindowEffect);
  GetNode().Child(_currentWindowNum)->SetActive(false);
  GetNode().Child(++_currentWindowNum)->SetActive(true);
}

Routine IronNuvaki_Game3_Window::CoWindowEffect() {
  PlayEffect("eff_game1_glassbroke");
  const Ref<Node> effect = MakeProp("IronNuvaki_Game3_WindowEffect", GetNode(), {100, -50});
  PlayOnce(effect);
  effect->Child(0)->SetPosition({100, 50});
  PlayOnce(effect->Child(0));
  co_await Wait(0.667f);
  effect->Destroy();
}
