#pragma once

#include "heroes/shared/mini_game.h"
#include "toolkit/actions/loop_image_action.h"

// Robo Nuvaki's laser duel with Tavo, in front of Surri's window. The host sends the super items,
// times the fever and plays the celebration. Its node also has the fever's GameGauge.
class IronNuvaki_Game3 final : public MiniGame {
 public:
  enum class ESurriAnimation { Idle = 1, Surprised, Angry, Happy };

  static inline Ref<Image> feverGaugeBar;

  void Describe(Fields& fields) override;

  // Bound to the enemy's events.
  void FeverModeCallBack();
  void EndGameCallBack();

 private:
  void OnStart() override;
  Routine CoGameLoop();
  Routine CoSuperItemFactory();
  Routine CoFeverTimer();
  void HideFeverBackground();
  Routine CoCompleteGame();
  Ref<LoopImageAction> FeverLoop() const { return _feverLoopBgParentTransform->Child(0)->Get<LoopImageAction>(); }

  Ref<SkeletonAnimation> _surriSkeletonAnimation, _nuvakiSkeletonAnimation, _tavoSkeletonAnimation;
  Ref<Particles> _successParticle;
  Ref<Node> _foregroundTransform;         // all but the sky
  Ref<Node> _feverLoopBgParentTransform;  // its child holds the frames and their loop
  Ref<Node> _superItemParentTransform;
  Event<> _feverModeFinishActorEvent, _feverModeFinishEnemyEvent;
};
