#pragma once

#include <optional>

#include "heroes/shared/mini_game.h"

// The child swipes two clouds together, and their thunder charges Tavo's mallet. A quick swipe
// charges twice as much as a slow one. At half charge Tavo begins to glow.
class ThorTavo_Game1 final : public MiniGame {
 public:
  static constexpr float LEAST_SWIPE_TIME = 0.25f;   // a swipe of at most this long is quick
  static constexpr float MAX_SWIPE_TIME = 1.25f;     // longer ones count as this
  static constexpr float TIMER_START_DISTANCE = 50;  // a swipe's time runs once the finger has gone further
  static constexpr int COMPLETE_THUNDER_COUNT = 15;  // slow ones

  void Describe(Fields& fields) override;

  // Bound to the swipe gesture.
  void CloudSwipeStart();
  void CloudSwipeComplete();
  void CloudSwipeFail();

  // Bound to the end of the tutorial hand's demonstration.
  void CompleteSwipeGuide();

  float Charge() const { return _currentGauge; }
  bool IsTwoStep() const { return _isTwoStep; }

 private:
  void OnStart() override;
  void OnUpdate() override;
  Routine CoGameLoop();
  Routine CoCloudTouchTime();
  Routine CoStartSwipeGuide();

  Routine CoThunderAction();
  Routine CoCloudScaleAction(float meetingTime);
  Routine CoTakeCharge();
  Routine CoCompleteGame();
  void ScaleClouds(float scale, float seconds);
  void MoveCloudsInward(float distance, float seconds, Ease ease);

  Ref<SkeletonAnimation> _tavoSkeletonAnimation, _thunderSkeletonAnimation;
  Ref<Node> _cloudParent;  // the left cloud, then the right one
  Ref<Particles> _fullParticle;
  Ref<Node> _swipeGuide;

  std::optional<Vec2> _beginTouch;  // the press of a swipe whose time is not running yet
  float _cloudTouchTimer = 0;       // only a thunder clears it, so failed swipes add up
  Ref<Image> _gaugeBar;
  float _currentGauge = 0;
  bool _isTwoStep = false;
};
