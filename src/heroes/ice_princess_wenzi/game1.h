#pragma once

#include "heroes/shared/mini_game.h"

// Five fires burn on the farm. The child holds Wenzi's beam on each until a snowman takes its place.
class IcePrincessWenzi_Game1 final : public MiniGame {
 public:
  void Describe(Fields& fields) override;

  void CompleteAction();        // a fire is out
  void CompleteGameCallBack();  // the last one is

 private:
  void OnStart() override;
  void OnUpdate() override;
  Routine CoGameLoop();
  Routine CoCompleteGame();

  Ref<SkeletonAnimation> _wenziAnimation, _blimoAnimation, _nuvakiAnimation;
  Ref<SkeletonAnimation> _fullParticleSkeleton;
  std::vector<Ref<Node>> _objectByHeightOfBannerTransforms;
  RoutineHandle _cheer;
  bool _isGameComplete = false;
};
