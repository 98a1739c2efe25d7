#pragma once

#include "heroes/shared/mini_game.h"

// A ravine parts Wenzi from Surri. The child bridges it on the sticker board, and the two walk up
// to the ice castle.
class IcePrincessWenzi_Game4 final : public MiniGame {
 public:
  enum class ESurriAnimation { Idle = 1, Walk, HappyAndWalk };

  void Describe(Fields& fields) override;

  void StickerAttachCallBack();
  void CompleteGameCallBack();

 private:
  void OnStart() override;
  void OnUpdate() override;
  Routine CoGameLoop();
  Routine CoStartNarration();
  Routine CoCompleteGame();
  Routine CoEndNarration();

  Ref<SkeletonAnimation> _fullParticleSkeletonAnimation;
  Ref<SkeletonAnimation> _wenziSkeletonAnimation, _surriSkeletonAnimation;
  Ref<SkeletonAnimation> _bridgeEffectAnimation;
  Ref<Node> _castleObj;
  Ref<Node> _stickerObjs;
  Ref<Node> background;
};
