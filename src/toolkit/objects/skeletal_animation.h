#pragma once

#include "engine/prelude.h"

// Scrubs, blinks and fades the figure on its node.
class SkeletalAnimation final : public Component {
 public:
  static constexpr float DEFAULT_BLINK_TIME = 0.1f;

  void Describe(Fields& fields) override;

  // Plays a clip on track 0 from where the last rewind stopped.
  Playback UnReverseAnimation(const AnimationName& animationName);

  // Rewinds that clip from where it has got to, then loops the idle clip "1".
  void ReverseAnimation();

  // Returns the seconds until `endCallback`: `co_await Wait(_blinker->BlinkAction(3))`.
  float BlinkAction(int blinkCount, float blinkTime = DEFAULT_BLINK_TIME, Callback<> endCallback = {});

  // With no duration the alpha is set, and `endCallback` called, at once.
  static void Fade(Ref<SkeletonAnimation> skeleton, float alpha, float duration, Callback<> endCallback = {});

  // Forgets every track and pose, and loops one clip.
  static Playback SetToSetupPoseAndAnimation(Ref<SkeletonAnimation> skeleton, const AnimationName& animationName,
                                             int trackIndex = 0);

 private:
  void OnDisable() override;
  Ref<SkeletonAnimation> Skeleton() const { return GetNode().Get<SkeletonAnimation>(); }
  Routine CoGetBackAnimation();
  Routine CoReverseAnimation();
  Routine CoBlinkAction(int blinkCount, float blinkTime, Callback<> endCallback);
  void SetBlinkedOut(bool isBlinkedOut);

  Playback _currentTrackEntry;
  float _animationTime = 0;
  bool _isBlinkedOut = false;
};
