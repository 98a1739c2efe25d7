/*
 * Each enabling restarts a routine that resets the hand and plays the demonstration for the type,
 * raising _progressingEvent on the way and, for Press and Swipe, _completeEvent at the end. In
 * Press, OnUpdate also times the child's own hold, which ends in the same FinishPress. The touch
 * lock is taken and given back through HoldTouchLock, which records it so that OnDisable can
 * release it.
 */
#include "toolkit/gesture/guide.h"

#include "core/touch.h"
#include "modules/sound/sound_manager.h"

namespace {

constexpr float PRESSED_SCALE = 0.85f;
constexpr float CHILD_HOLD_TIME = 0.75f;
constexpr float TAP_STROKE_TIME = 0.175f;
constexpr float SWIPE_DISTANCE = 300;
constexpr float SWIPE_TIME = 1;

}  // namespace

void Guide::Describe(Fields& fields) {
  fields.Required("_imageObject", _imageObject);
  fields.Optional("_type", _type);
  fields.Optional("_imagePos", _imagePos);
  fields.Optional("_completeEvent", _completeEvent);
  fields.Optional("_progressingEvent", _progressingEvent);
}

void Guide::OnEnable() { RestartRoutine(&Guide::CoActionStart); }

// A guide that is switched off in mid-demonstration must not leave every touch locked out.
void Guide::OnDisable() {
  if (_holdsLock) HoldTouchLock(false);
}

void Guide::HoldTouchLock(bool isHeld) {
  _holdsLock = isHeld;
  if (isHeld) {
    LockTouch();
  } else {
    UnlockTouch();
  }
}

void Guide::OnUpdate() {
  if (_type != EGuideType::Press) return;
  // Only an unbroken hold counts: two presses of 0.5 s do not add up to 0.75 s, as each press
  // starts the timer afresh.
  if (Input::PointerWentDown()) RestartRoutine(&Guide::CoTouchPressTimer);
  if (Input::PointerWentUp()) StopRoutine(&Guide::CoTouchPressTimer);
}

Routine Guide::CoActionStart() {
  // Ends a stroke left over from the last time, which would go on scaling the hand after the reset
  // below.
  Tweens::Kill(_imageObject);
  _imageObject->SetPosition(_imagePos);
  _imageObject->SetScale(1);
  switch (_type) {
    case EGuideType::Press:
      co_await CoShowPress();
      break;
    case EGuideType::Tap:
      co_await CoShowTap();
      break;
    case EGuideType::Swipe:
      co_await CoShowSwipe();
      break;
  }
}

Routine Guide::CoShowPress() {
  HoldTouchLock(true);
  _progressingEvent.Raise();
  co_await Wait(1);
  SoundManager::Instance().PlayEffectByKey("eff_game2_piont");
  Tween(_imageObject).Scale(PRESSED_SCALE, 0.25f);
  co_await Wait(3);
  FinishPress();
}

Routine Guide::CoShowTap() {
  HoldTouchLock(true);
  _progressingEvent.Raise();
  co_await Wait(0.15f);
  HoldTouchLock(false);
  while (true) {
    co_await Tween(_imageObject).Scale(PRESSED_SCALE, TAP_STROKE_TIME);
    co_await Tween(_imageObject).Scale(1, TAP_STROKE_TIME);
  }
}

Routine Guide::CoShowSwipe() {
  co_await Wait(0.25f);
  Tween(_imageObject).MoveX(SWIPE_DISTANCE, SWIPE_TIME).Relative();
  _progressingEvent.Raise();
  co_await Wait(SWIPE_TIME);
  _completeEvent.Raise();
}

Routine Guide::CoTouchPressTimer() {
  co_await Wait(CHILD_HOLD_TIME);
  FinishPress();
}

void Guide::FinishPress() {
  // Listeners run while the lock is still held; it is released last.
  _completeEvent.Raise();
  _imageObject->SetScale(1);
  HoldTouchLock(false);
}
