/*
 * Runs the cloud game as a cycle of swipe, thunder and charge. After the introduction the
 * gesture's operations open and close a swipe, while OnUpdate decides when its time begins to run.
 * A completed swipe hands that time to CoThunderAction, which turns it into charge and into the
 * pace of the clouds. Touch stays locked from there until the clouds are apart again, so one
 * thunder ends before the next swipe. A full gauge leads to CoCompleteGame instead, and the lock
 * is then kept.
 */
#include "heroes/thor_tavo/game1.h"

#include "heroes/thor_tavo/thunder.h"
#include "toolkit/objects/skeletal_animation.h"
#include "toolkit/widgets/game_gauge.h"

namespace {

enum class ETavoAnimation {
  OneStep_Idle = 1,
  OneStep_Charge,
  OneStep_Happy,
  TwoStep_Idle,
  TwoStep_Charge,
  TwoStep_Happy
};

constexpr Reminder REMINDER{"narr_thortavo_game1_02"};
constexpr float GUIDE_PAUSE = 3;

constexpr float SLOW_CHARGE = 1.0f / ThorTavo_Game1::COMPLETE_THUNDER_COUNT;
// A quick swipe adds 2/15, so eight of them overfill the gauge at 16/15. Half charge comes with
// the fourth, at 8/15.
constexpr float QUICK_CHARGE = 2 * SLOW_CHARGE;
constexpr float TWO_STEP_CHARGE = 0.5f;

constexpr float HELD_CLOUD_SCALE = 1.15f;
constexpr float CLOUD_TRAVEL = 380;
constexpr float QUICK_MEETING_TIME = 0.5f;  // a slow swipe adds its own time

// Shares of the clouds' meeting time.
constexpr float FIRST_BUMP = 0.275f;
// For a quick swipe the clouds meet in 0.5 seconds, so the thunder comes after about 0.41; for the
// slowest, 1.75 seconds, after about 1.44.
constexpr float THUNDERCLAP = 0.825f;

}  // namespace

void ThorTavo_Game1::Describe(Fields& fields) {
  MiniGame::Describe(fields);
  fields.Required("_tavoSkeletonAnimation", _tavoSkeletonAnimation);
  fields.Required("_cloudParent", _cloudParent);
  fields.Required("_thunderSkeletonAnimation", _thunderSkeletonAnimation);
  fields.Required("_fullParticle", _fullParticle);
  fields.Required("_swipeGuide", _swipeGuide);
  fields.Operation("CloudSwipeStart", &ThorTavo_Game1::CloudSwipeStart);
  fields.Operation("CloudSwipeComplete", &ThorTavo_Game1::CloudSwipeComplete);
  fields.Operation("CloudSwipeFail", &ThorTavo_Game1::CloudSwipeFail);
  fields.Operation("CompleteSwipeGuide", &ThorTavo_Game1::CompleteSwipeGuide);
}

void ThorTavo_Game1::OnStart() {
  PlayMusic("music_2");
  StartRoutine(&ThorTavo_Game1::CoGameLoop);
}

Routine ThorTavo_Game1::CoGameLoop() {
  const Ref<GameGauge> gauge = GetNode().Get<GameGauge>();
  _gaugeBar = gauge->MakeAndInGaugeImageReturn();
  LiftAboveBanner({gauge->GetAllGauge().begin(), gauge->GetAllGauge().end()});
  LiftAboveBanner({_tavoSkeletonAnimation->GetNode()});
  // Holds off swipes until the first narration begins.
  LockTouch();
  co_await Wait(1.5f);

  _soundController->PlayNarrationByKey("narr_thortavo_game1_01");
  REMINDER.Start(_soundController);
  UnlockTouch();
  PlayEffect("eff_click");
  _swipeGuide->SetActive(true);
}

// The swipe

void ThorTavo_Game1::OnUpdate() {
  MiniGame::OnUpdate();
  // Clearing _beginTouch makes this true once per swipe, so a single timer routine is started. The
  // distance is measured from the press: exactly 50 does not count yet.
  if (FingerIsHeld() && _beginTouch && glm::distance(TouchPoint(), *_beginTouch) > TIMER_START_DISTANCE) {
    _beginTouch.reset();
    StartRoutine(&ThorTavo_Game1::CoCloudTouchTime);
  }
}

// Has no end of its own; CloudSwipeComplete or CloudSwipeFail stops it.
Routine ThorTavo_Game1::CoCloudTouchTime() {
  for (;;) {
    _cloudTouchTimer += Time::Delta();
    co_await NextFrame();
  }
}

void ThorTavo_Game1::CloudSwipeStart() {
  StopEffect(REMINDER.key);
  _soundController->StopAllEffectLoopWithInterval();
  PlayEffect("eff_click");
  _swipeGuide->SetActive(false);
  // Otherwise a pause already running would bring the hand back in the middle of the swipe.
  StopRoutine(&ThorTavo_Game1::CoStartSwipeGuide);
  _beginTouch = TouchPoint();
  ScaleClouds(HELD_CLOUD_SCALE, 0.25f);
}

void ThorTavo_Game1::CloudSwipeComplete() {
  REMINDER.Restart(_soundController);
  // The count must stand still before CoThunderAction reads and clears it. The guide is not
  // scheduled here but at the end of that routine, when touch is open again.
  StopRoutine(&ThorTavo_Game1::CoCloudTouchTime);
  StartRoutine(&ThorTavo_Game1::CoThunderAction);
}

void ThorTavo_Game1::CloudSwipeFail() {
  REMINDER.Restart(_soundController);
  StartRoutine(&ThorTavo_Game1::CoStartSwipeGuide);
  // Without a start point OnUpdate cannot begin timing a swipe that has already failed.
  _beginTouch.reset();
  StopRoutine(&ThorTavo_Game1::CoCloudTouchTime);
  ScaleClouds(1, 0.25f);
}

// Hides the hand and schedules its return, so the demonstration repeats with pauses of GUIDE_PAUSE
// until a swipe starts.
void ThorTavo_Game1::CompleteSwipeGuide() {
  _swipeGuide->SetActive(false);
  StartRoutine(&ThorTavo_Game1::CoStartSwipeGuide);
}

Routine ThorTavo_Game1::CoStartSwipeGuide() {
  co_await Wait(GUIDE_PAUSE);
  _swipeGuide->SetActive(true);
}

// The thunder

Routine ThorTavo_Game1::CoThunderAction() {
  PlayEffect("eff_game1_energy");
  LockTouch();
  // Takes the time and zeroes it in one step, so the next swipe starts afresh. A time of 2 seconds
  // counts as 1.25. It is 0 if the finger never went beyond TIMER_START_DISTANCE, which makes the
  // swipe quick.
  const float swipeTime = std::min(std::exchange(_cloudTouchTimer, 0), MAX_SWIPE_TIME);
  const bool isQuick = swipeTime <= LEAST_SWIPE_TIME;
  // A swipe of 0.2 seconds gives 0.5, one of 0.8 gives 1.3, and the longest gives 1.75.
  const float meetingTime = QUICK_MEETING_TIME + (isQuick ? 0 : swipeTime);
  _currentGauge += isQuick ? QUICK_CHARGE : SLOW_CHARGE;
  Tween(_gaugeBar).Fill(_currentGauge, 0.25f);
  // Must come before the move: ScaleClouds kills the clouds' running tweens and would stop them on
  // their way.
  ScaleClouds(1, 0.15f);
  MoveCloudsInward(CLOUD_TRAVEL, meetingTime, Ease::OutBounce);
  StartRoutine(CoCloudScaleAction(meetingTime));
  co_await Wait(THUNDERCLAP * meetingTime);

  _soundController->PlayNarrationByKey(isQuick ? "narr_thortavo_game1_04" : "narr_thortavo_game1_03");
  PlayThunder(_cloudParent->Children(), _thunderSkeletonAnimation, isQuick);
  if (_currentGauge >= 1) {
    co_await CoCompleteGame();
    co_return;
  }
  co_await CoTakeCharge();

  // The same distance with its sign turned brings the clouds back to where they began; the wait of
  // 0.5 seconds outlasts the 0.25 of the move.
  MoveCloudsInward(-CLOUD_TRAVEL, 0.25f, Ease::OutQuad);
  co_await Wait(0.5f);
  UnlockTouch();
  StartRoutine(&ThorTavo_Game1::CoStartSwipeGuide);
}

Routine ThorTavo_Game1::CoCloudScaleAction(float meetingTime) {
  co_await Wait(FIRST_BUMP * meetingTime);
  for (const Ref<Node>& cloud : _cloudParent->Children()) Tween(cloud).PunchScale({.offset = {-0.25f, 0.25f}}, 0.25f);
}

// Chooses the clip by the charge just added. The first thunder to reach half plays a longer
// passage into the second stage and takes 2 seconds instead of 1; _isTwoStep keeps that from
// happening again. With slow swipes this is the eighth, at 8/15.
Routine ThorTavo_Game1::CoTakeCharge() {
  using enum ETavoAnimation;
  if (_currentGauge < TWO_STEP_CHARGE) {
    _tavoSkeletonAnimation->Play(OneStep_Charge).ThenLoop(OneStep_Idle);
  } else if (_isTwoStep) {
    _tavoSkeletonAnimation->Play(TwoStep_Charge).ThenLoop(TwoStep_Idle);
  } else {
    PlayEffect("eff_game1_thunder1");
    _isTwoStep = true;
    _tavoSkeletonAnimation->Play(OneStep_Charge).Then(OneStep_Happy).ThenLoop(TwoStep_Idle);
    co_await Wait(1);
  }
  co_await Wait(1);
}

Routine ThorTavo_Game1::CoCompleteGame() {
  PlayEffect("eff_game1_thunder2");
  GetNode().Get<GameGauge>()->GaugeDestroy(true);
  _tavoSkeletonAnimation->Play(ETavoAnimation::TwoStep_Charge).ThenLoop(ETavoAnimation::TwoStep_Happy);
  co_await Wait(1);

  _soundController->PlayNarrationByKey("narr_thortavo_game1_06");
  for (const Ref<Node>& cloud : _cloudParent->Children()) {
    SkeletalAnimation::Fade(cloud->Get<SkeletonAnimation>(), 0, 0.5f);
  }
  co_await Wait(0.5f);

  _fullParticle->StartAction(DESIGN_CENTER);
  co_await Wait(3);
  EndGame();
}

// Kills whatever tweens the clouds have, so a new scale does not fight an unfinished one. That
// includes moves, so call it only while the clouds stand still.
void ThorTavo_Game1::ScaleClouds(float scale, float seconds) {
  for (const Ref<Node>& cloud : _cloudParent->Children()) {
    Tweens::Kill(cloud);
    Tween(cloud).Scale(scale, seconds).With(Ease::OutBack);
  }
}

// Child 0 goes right and child 1 left by the same distance; a negative one parts them.
void ThorTavo_Game1::MoveCloudsInward(float distance, float seconds, Ease ease) {
  Tween(_cloudParent->Child(0)).MoveX(distance, seconds).Relative().With(ease);
  Tween(_cloudParent->Child(1)).MoveX(-distance, seconds).Relative().With(ease);
}
