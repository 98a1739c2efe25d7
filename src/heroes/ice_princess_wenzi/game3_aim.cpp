/*
 * Drives the marker through seven targets and shows the giant's struggle. Contact with the beam
 * starts routines for the shaking ground, his movement and the bursts; each step of contact adds
 * to the gauge and to the ice on the current slot. When the gauge passes the target's share,
 * FreezeTarget moves on or ends the game. CoEnemyInitialize undoes the struggle when the beam
 * leaves or a target freezes, and a new contact cancels it.
 */
#include "heroes/ice_princess_wenzi/game3_aim.h"

#include "heroes/ice_princess_wenzi/figures.h"
#include "heroes/ice_princess_wenzi/game3.h"
#include "heroes/shared/pulse.h"

using namespace IceFigures;

namespace {

using Aim = IcePrincessWenzi_Game3_Aim;

constexpr std::string_view FROZEN_FACE = "3_c_2_face_4_ice";
constexpr float INTRO_TIME = 4.5f;
constexpr float PULSE_SCALE = 1.2f;
constexpr float PULSE_TIME = 0.25f;

// The head takes the last two targets, with no pause between them.
constexpr int FIRST_HEAD_TARGET = 5;
constexpr int LAST_TARGET = Aim::GAUGE_STEP - 1;

// A seventh of the gauge takes about 143 contact steps. At 0.007 a step the ice passes FULL_ICE
// after 136, just before the part freezes; at the head's rate 143 steps give only about 0.5.
constexpr float FILL_PER_STEP = 0.001f;
constexpr float ICE_PER_STEP = 0.007f;
constexpr float HEAD_ICE_PER_STEP = 0.0035f;
constexpr float FULL_ICE = 0.95f;

constexpr float GIANT_HOME_X = 939;
constexpr Shake GROUND_SHAKE{.strength = {4, 4}};
constexpr float SHAKE_TIME = 0.33325f;
constexpr float BURST_TIME = 0.833f;

bool IsBeam(const Collider& collider) { return collider.GetNode().HasTag(ETag::Laiser); }

}  // namespace

void Aim::Describe(Fields& fields) {
  fields.Required("_backGround", _backGround);
  fields.Required("_targetPosList", _targetPosList);
  fields.Required("_targetParentTransform", _targetParentTransform);
  fields.Required("_laiserEffectSkeletonAnimation", _laiserEffectSkeletonAnimation);
  fields.Required("_completeEffectSkeletonAnimation", _completeEffectSkeletonAnimation);
  fields.Required("_enemySkeletonAnimation", _enemySkeletonAnimation);
  fields.Required("_slotNames", _slotNames);
  fields.Required("_completeGameEvent", _completeGameEvent);
  fields.Required("_completeStepEvent", _completeStepEvent);
}

void Aim::OnStart() {
  // The overlays are made transparent first, so that contact can fade them in from zero.
  for (const std::string& slot : _slotNames) SetIceAlpha(slot, 0);
  SetIceAlpha(FROZEN_FACE, 0);
  After(this, INTRO_TIME, [this] { NextLevel(); });
  StartRoutine(&Aim::CoScaleAction);
}

void Aim::OnUpdate() {
  // Lifting the finger calms the scene at once, without the half second that CoEnemyInitialize
  // waits before Idle.
  if (!Input::PointerWentUp() || IsTouchLocked()) return;
  StopRoutine(&Aim::CoShakeBackground);
  if (!_enemySkeletonAnimation->IsPlaying(EGiantAnimation::Idle))
    LoopGiant(_enemySkeletonAnimation, EGiantAnimation::Idle);
  _laiserEffectOnRoutine.Stop();
}

void Aim::NextLevel() {
  const Ref<Node> part = _targetParentTransform[_currentTargetNum];
  // The marker keeps its local scale and rotation under the new parent, and then takes its place
  // from the list, which is in that parent's space.
  GetNode().SetParent(part, Node::Keep::Local);
  GetNode().SetPosition(_targetPosList[_currentTargetNum]);
  Node& burst = _laiserEffectSkeletonAnimation->GetNode();
  burst.SetParent(part, Node::Keep::Local);
  burst.SetActive(true);
}

Routine Aim::CoScaleAction() { return CoPulse(GetNode(), PULSE_SCALE, PULSE_TIME); }

// The beam arrives

void Aim::OnContactEnter(Collider& other) {
  if (!IsBeam(other)) return;
  // A recovery still under way would otherwise put the giant back to Idle and speak its line in
  // the middle of the new struggle.
  StopRoutine(&Aim::CoEnemyInitialize);
  StartRoutine(&Aim::CoShakeBackground);
  StartRoutine(&Aim::CoMoveAction);
  LoopGiant(_enemySkeletonAnimation, EGiantAnimation::Walk);
  _laiserEffectOnRoutine = StartRoutine(CoLaiserEffectOn());
}

Routine Aim::CoShakeBackground() {
  for (;;) {
    Tween(_backGround).ShakePosition(GROUND_SHAKE, SHAKE_TIME);
    co_await Wait(SHAKE_TIME);
  }
}

Routine Aim::CoMoveAction() {
  Node& giant = _enemySkeletonAnimation->GetNode();
  for (;;) {
    // Each round begins by pulling him home, so that small errors from the relative steps don't
    // add up.
    Tweens::Kill(giant);
    Tween(giant).MoveX(GIANT_HOME_X, 0.25f);
    co_await Wait(0.5f);
    const float seconds = Random::Range(0.25f, 0.75f);
    const float stride = static_cast<float>(Random::Range(75, 175));
    // Left, then back by the same amount: with a stride of 100 he goes from 939 to 839 and
    // returns.
    for (const float step : {-stride, stride}) {
      Tween(giant).MoveX(step, seconds).Relative();
      co_await Wait(seconds);
    }
  }
}

Routine Aim::CoLaiserEffectOn() {
  for (;;) {
    PlayEffect("eff_success_small");
    _laiserEffectSkeletonAnimation->GetNode().SetPosition(Scattered(_targetPosList[_currentTargetNum]));
    _laiserEffectSkeletonAnimation->Play(EFFECT_CLIP);
    co_await Wait(BURST_TIME);
  }
}

// The beam holds

void Aim::OnContactStay(Collider& other) {
  // After the last target the number is 7, which is past the end of _slotNames.
  if (!IsBeam(other) || _currentTargetNum > LAST_TARGET) return;
  Image& gauge = *IcePrincessWenzi_Game3::gaugeBar;
  gauge.SetFillAmount(gauge.FillAmount() + FILL_PER_STEP);

  const std::string& slot = _slotNames[_currentTargetNum];
  const float growth = _currentTargetNum < FIRST_HEAD_TARGET ? ICE_PER_STEP : HEAD_ICE_PER_STEP;
  if (IceAlpha(slot) < FULL_ICE) SetIceAlpha(slot, IceAlpha(slot) + growth);

  // Target 0 is done at 1/7 of the gauge, target 6 at 7/7. The gauge is not reset between targets,
  // so the shares add up.
  if (gauge.FillAmount() >= (_currentTargetNum + 1.0f) / GAUGE_STEP && !IsTouchLocked()) FreezeTarget();
}

void Aim::FreezeTarget() {
  SoundManager::Instance().StopAllNarr();
  PlayNarration("narr_iceprincesswenzi_game3_06");
  RestartRoutine(&Aim::CoEnemyInitialize);
  _laiserEffectSkeletonAnimation->GetNode().SetActive(false);
  _completeEffectSkeletonAnimation->GetNode().SetPosition(TouchPoint());
  // From here on target is the part just frozen and _currentTargetNum the next one, which
  // NextLevel reads.
  const int target = _currentTargetNum++;
  // The first head target gets neither its attachment nor the burst; the head is finished with the
  // last one.
  if (target != FIRST_HEAD_TARGET) {
    _enemySkeletonAnimation->SetAttachment(_slotNames[target], _slotNames[target]);
    _completeEffectSkeletonAnimation->Play(EFFECT_CLIP);
  }
  PlayEffect("eff_game3_frozen");

  // Has to return before NextLevel, since there is no eighth place to move to.
  if (target == LAST_TARGET) return CompleteGame();
  if (target < FIRST_HEAD_TARGET) _completeStepEvent.Raise();
  NextLevel();
}

void Aim::CompleteGame() {
  SetIceAlpha(FROZEN_FACE, 1);
  GetNode().Get<Collider>()->SetEnabled(false);
  _completeGameEvent.Raise();
  GetNode().SetActive(false);
}

float Aim::IceAlpha(std::string_view slot) const { return _enemySkeletonAnimation->AttachmentColor(slot, slot).a; }

void Aim::SetIceAlpha(std::string_view slot, float alpha) {
  _enemySkeletonAnimation->SetAttachmentColor(slot, slot, {1, 1, 1, alpha});
}

// The beam leaves

void Aim::OnContactExit(Collider& other) {
  if (IsBeam(other)) RestartRoutine(&Aim::CoEnemyInitialize);
}

Routine Aim::CoEnemyInitialize() {
  StopRoutine(&Aim::CoShakeBackground);
  StopRoutine(&Aim::CoMoveAction);
  // A stride may still be running and would pull against the move home.
  Tweens::Kill(_enemySkeletonAnimation->GetNode());
  Tween(_enemySkeletonAnimation).MoveX(GIANT_HOME_X, 0.5f);
  _laiserEffectOnRoutine.Stop();
  co_await Wait(0.5f);
  // Between the two head targets the number equals LAST_TARGET, and he is not sent to Idle.
  if (_currentTargetNum != LAST_TARGET) LoopGiant(_enemySkeletonAnimation, EGiantAnimation::Idle);
  co_await Wait(0.5f);
  // Spoken a second after the beam left, unless it comes back sooner.
  PlayNarration("narr_iceprincesswenzi_game3_05");
}
