#pragma once

#include "engine/scene/component.h"
#include "engine/tween/tween.h"

// A path that scene data lays out for its node to follow.
class PathTween final : public Component {
 public:
  void Describe(Fields& fields) override;

  // Goes on from where it was paused; the first call starts it.
  void Play();
  void Pause();

  // Begins again, from where the node stands now.
  void Restart();
  void SetTimeScale(float scale);

  TweenPath path;  // a change holds from the next start
  float duration = 1;
  Event<> onComplete;

 private:
  void OnCreate() override;

  Ease _ease = Ease::Linear;
  int _loops = 1;
  LoopType _loopType = LoopType::Restart;
  bool _autoPlay = false;
  float _timeScale = 1;
  TweenHandle _tween;
};
