#pragma once

#include "heroes/shared/mini_game.h"

// A lava giant stamps in. The child holds Wenzi's beam on a marker, which freezes him part by part.
// The node also carries the GameGauge.
class IcePrincessWenzi_Game3 final : public MiniGame {
 public:
  void Describe(Fields& fields) override;

  void CompleteStepCallBack();  // a part is frozen
  void CompleteGameCallBack();  // all of him is

  static inline Ref<Image> gaugeBar;  // the marker fills it

 private:
  void OnStart() override;
  void OnUpdate() override;
  Routine CoGameLoop();
  Routine CoCompleteGame();

  Ref<SkeletonAnimation> _wenziSkeletonAnimation, _nuvakiSkeletonAnimation, _blimoSkeletonAnimation;
  Ref<SkeletonAnimation> _fullParticleSkeletonAnimation;
  Ref<Node> _stickerGameObj;  // the next game
  Ref<SkeletonAnimation> _enemySkeletonAnimation;
};
