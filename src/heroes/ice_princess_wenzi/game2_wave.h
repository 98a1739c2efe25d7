#pragma once

#include "engine/prelude.h"

// The wave. It can be hit while it stands tall, and balls pass over it while it ducks. Each hit
// pushes it back; after a stage's hits it withdraws and, but for the last time, comes again.
class IcePrincessWenzi_Game2_Wave final : public Component {
 public:
  static constexpr float WAVE_MOVE_POSX = 2.25f;
  static constexpr std::array<int, 3> _completeWaveTouchCnt{8, 18, 25};

  void Describe(Fields& fields) override;

  int Stage() const { return _currentStage; }
  int Hits() const { return _currentWaveTouchCnt; }

 private:
  void OnStart() override { StartWaveLoop(); }
  void OnContactEnter(Collider& other) override;
  void StartWaveLoop();
  void SetOpen(bool isOpen) { GetNode().Get<Collider>()->SetEnabled(isOpen); }
  bool IsBeaten() const { return _currentStage == std::ssize(_completeWaveTouchCnt); }
  Routine CoNextStage();

  Ref<SkeletonAnimation> _waveSkeletonAnimation;
  Ref<SkeletonAnimation> _iceEffectAnimation;  // copied for each hit
  Event<> _completeGameEvent;
  Event<> _completeStepEvent;  // at the end of every stage
  TweenHandle _waveLoopSequence;
  int _currentWaveTouchCnt = 0;
  int _currentStage = 0;
};
