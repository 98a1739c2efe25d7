/*
 * Keeps one friend's fear in step with a count of the obstacles still due to reach him. The first
 * one counted starts the running; a shot obstacle lowers the count at once, a landed one only
 * after its break time, and at zero he returns to his place.
 */
#include "heroes/iron_nuvaki/game1_extra_character.h"

#include "core/sound_cues.h"
#include "engine/physics/collider.h"
#include "heroes/iron_nuvaki/game1_obstacle.h"
#include "toolkit/objects/skeletal_animation.h"

namespace {

// The steps add up to zero: he passes -50, 0 and 50 and is back at 0 after 0.7 s, so the loop does
// not drift.
constexpr std::array DASHES{-50.0f, 50.0f, 50.0f, -50.0f};
constexpr float DASH_TIME = 0.175f;
constexpr int BLINK_COUNT = 2;

}  // namespace

void IronNuvaki_Game1_ExtraCharacter::Describe(Fields& fields) {
  fields.Required("_firstPos", _firstPos);
  fields.Operation("ScaredCallBack", &IronNuvaki_Game1_ExtraCharacter::ScaredCallBack);
  fields.Operation("CompleteGameCallBack", &IronNuvaki_Game1_ExtraCharacter::CompleteGameCallBack);
}

void IronNuvaki_Game1_ExtraCharacter::ScaredCallBack() {
  if (++_currentScaredCnt == 1) StartRoutine(&IronNuvaki_Game1_ExtraCharacter::CoScaredAction);
}

void IronNuvaki_Game1_ExtraCharacter::ScaredStopActionCallBack() {
  if (--_currentScaredCnt == 0) InitializedTransform();
}

void IronNuvaki_Game1_ExtraCharacter::CompleteGameCallBack() {
  StopAllRoutines();
  Tweens::Kill(GetNode());
}

Routine IronNuvaki_Game1_ExtraCharacter::CoScaredAction() {
  PlayNarration(IsGumo() ? "narr_ironnuvaki_game1_04" : "narr_ironnuvaki_game1_05");
  for (;;) {
    for (const float dash : DASHES) {
      Tween(this).MoveX(dash, DASH_TIME).Relative();
      co_await Wait(DASH_TIME);
    }
  }
}

void IronNuvaki_Game1_ExtraCharacter::InitializedTransform() {
  // The routine is stopped first, then its tween; either one left alive would carry him away from
  // _firstPos again.
  StopRoutine(&IronNuvaki_Game1_ExtraCharacter::CoScaredAction);
  Tweens::Kill(GetNode());
  GetNode().SetPosition(_firstPos);
  Figure()->Loop(EAnimation::Scared);
}

void IronNuvaki_Game1_ExtraCharacter::OnContactEnter(Collider& other) {
  if (const auto obstacle = other.GetNode().Get<IronNuvaki_Game1_Obstacle>()) StartRoutine(CoObstacleLanded(obstacle));
}

Routine IronNuvaki_Game1_ExtraCharacter::CoObstacleLanded(Ref<IronNuvaki_Game1_Obstacle> obstacle) {
  obstacle->Land();
  PlayNarration(IsGumo() ? "narr_ironnuvaki_game1_06" : "narr_ironnuvaki_game1_07");
  PlayEffect("narr_ironnuvaki_game1_08");
  GetNode().Get<SkeletalAnimation>()->BlinkAction(BLINK_COUNT);
  Figure()->Play(EAnimation::Cry);
  co_await Wait(IronNuvaki_Game1_Obstacle::BREAK_TIME);

  ScaredStopActionCallBack();
  // If one of two obstacles has landed, the count is now 1 and he is still running, so Cry gives
  // way to VeryScared. At 0, InitializedTransform has already set Scared.
  if (_currentScaredCnt > 0) Figure()->Loop(EAnimation::VeryScared);
}
