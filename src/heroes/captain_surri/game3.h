#pragma once

#include <vector>

#include "heroes/captain_surri/game3_actor.h"
#include "heroes/shared/mini_game.h"

// Five laser duels, one after another, of which the last is with the aliens' king.
class CaptainSurri_Game3 final : public MiniGame {
 public:
  static constexpr int ENEMY_COMPLETE_COUNT = 5;

  void Describe(Fields& fields) override;

  int GameStep() const { return _currentGameStep; }  // enemies defeated

 private:
  void OnStart() override;
  Routine CoGameLoop();
  Routine CoNextStep();
  void EnemyDeadCallBack() { StartRoutine(&CaptainSurri_Game3::CoEnemyDeadCallBack); }
  Routine CoEnemyDeadCallBack();
  Routine CoCompleteGame();

  Ref<CaptainSurri_Game3_Actor> Surri() const {
    return _surriSkeletonAnimation->GetNode().Get<CaptainSurri_Game3_Actor>();
  }

  Ref<SkeletonAnimation> _surriSkeletonAnimation;
  Ref<Node> _enemyParentTransform;  // its children are named "0" to "4", and are off at first
  std::vector<Ref<Node>> _backGroundEtcObjs;
  Ref<Node> _starParentTransform;

  int _currentGameStep = 0;
};
