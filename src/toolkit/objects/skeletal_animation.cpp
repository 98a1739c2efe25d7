/*
 * Moves one clip forwards or backwards by writing its track time each frame, and separately blinks
 * or fades a figure through its alpha. The two scrubbing routines share _animationTime and the
 * current track entry, so each entry point stops the other routine before starting its own. The
 * time is kept between calls, which lets a play resume from a half-finished rewind.
 */
#include "toolkit/objects/skeletal_animation.h"

namespace {

constexpr int IDLE_CLIP = 1;

float BlinkDuration(int blinkCount, float blinkTime) { return blinkCount * blinkTime * 3 + blinkTime; }

}  // namespace

void SkeletalAnimation::Describe(Fields& fields) {
  fields.Operation("ReverseAnimation", &SkeletalAnimation::ReverseAnimation);
}

Playback SkeletalAnimation::UnReverseAnimation(const AnimationName& animationName) {
  StopRoutine(&SkeletalAnimation::CoReverseAnimation);
  _currentTrackEntry = Skeleton()->Play(animationName);
  RestartRoutine(&SkeletalAnimation::CoGetBackAnimation);
  return _currentTrackEntry;
}

void SkeletalAnimation::ReverseAnimation() {
  StopRoutine(&SkeletalAnimation::CoGetBackAnimation);
  RestartRoutine(&SkeletalAnimation::CoReverseAnimation);
}

Routine SkeletalAnimation::CoGetBackAnimation() {
  while (_currentTrackEntry && _animationTime < _currentTrackEntry->Duration()) {
    _animationTime += Time::Delta();
    // A finished rewind leaves the time slightly below zero, hence the clamp.
    _currentTrackEntry->time = std::max(_animationTime, 0.0f);
    co_await NextFrame();
  }
}

Routine SkeletalAnimation::CoReverseAnimation() {
  while (_currentTrackEntry) {
    // The track's own clock is stopped, so that only the times written here move the clip.
    _currentTrackEntry->timeScale = 0;
    _currentTrackEntry->time = std::max(_animationTime, 0.0f);
    Skeleton()->SetToSetupPose();
    _animationTime -= Time::Delta();
    // With 0.03 s left and frames of 0.02 s, the first pass leaves 0.01 and the second -0.01, so
    // the idle clip takes over on the second.
    if (_animationTime < 0) {
      _currentTrackEntry = SetToSetupPoseAndAnimation(Skeleton(), IDLE_CLIP);
      co_return;
    }
    co_await NextFrame();
  }
}

float SkeletalAnimation::BlinkAction(int blinkCount, float blinkTime, Callback<> endCallback) {
  if (!Skeleton()) {
    Log::Info("스켈레톤 애니메이션 컴포넌트를 추가해 주세요.");
    return 0;
  }
  StartRoutine(CoBlinkAction(blinkCount, blinkTime, std::move(endCallback)));
  return BlinkDuration(blinkCount, blinkTime);
}

Routine SkeletalAnimation::CoBlinkAction(int blinkCount, float blinkTime, Callback<> endCallback) {
  for (int blink = 0; blink < blinkCount; ++blink) {
    SetBlinkedOut(true);
    co_await Wait(blinkTime);
    SetBlinkedOut(false);
    co_await Wait(2 * blinkTime);
  }
  co_await Wait(blinkTime);
  endCallback();
  Log::Info("time == {}", BlinkDuration(blinkCount, blinkTime));
}

void SkeletalAnimation::SetBlinkedOut(bool isBlinkedOut) {
  _isBlinkedOut = isBlinkedOut;
  if (const Ref<SkeletonAnimation> skeleton = Skeleton()) skeleton->color.a = isBlinkedOut ? 0 : 1;
}

// Otherwise a figure switched off in mid-blink would come back invisible.
void SkeletalAnimation::OnDisable() {
  if (_isBlinkedOut) SetBlinkedOut(false);
}

void SkeletalAnimation::Fade(Ref<SkeletonAnimation> skeleton, float alpha, float duration, Callback<> endCallback) {
  if (duration == 0) {
    skeleton->color.a = alpha;
    endCallback();
  } else {
    Tween(skeleton).Fade(alpha, duration).OnComplete(std::move(endCallback));
  }
}

Playback SkeletalAnimation::SetToSetupPoseAndAnimation(Ref<SkeletonAnimation> skeleton,
                                                       const AnimationName& animationName, int trackIndex) {
  skeleton->Reset();
  return skeleton->Loop(animationName, trackIndex);
}
