#pragma once

#include "heroes/shared/mini_game.h"

// A storm at sea. Each tap throws an ice ball, and three rounds of hits drive the wave away.
class IcePrincessWenzi_Game2 final : public MiniGame {
 public:
  void Describe(Fields& fields) override;

  void CompleteStepCallBack();  // a stage is over: it thunders more often
  void ComplteGameCallBack();   // the wave has gone

 private:
  void OnStart() override;
  void OnUpdate() override;
  Routine CoGameLoop();
  Routine CoThunderAction();
  Routine CoCompleteGame();
  Routine CoEndNarration();

  Ref<SkeletonAnimation> _wenziAnimation;
  Ref<SkeletonAnimation> _fullParticleSkeletonAnimation;
  Ref<Node> _breakMonsterGameObj;  // the next game
  Ref<Node> _thunderParentTransform;
  std::vector<Ref<SkeletonAnimation>> _seaSkeletonAnimation;
  float _currentStepWaitforSecond = 0;  // taken off the wait between thunders
};
