#pragma once

#include <vector>

#include "heroes/shared/mini_game.h"

// Robo Nuvaki climbs Tavo's tower, one floor for each press of the button; the tower scrolls and he
// stays put. A guard or its shot drops him to the last safe floor, and a battery lifts him two.
// Its node also has the GameGauge.
class IronNuvaki_Game2 final : public MiniGame {
 public:
  static constexpr float FLOOR_HEIGHT = 240;
  static constexpr int COMPLETE_HIT_COUNT = 21;  // the roof
  static constexpr int SAFE_FLOOR_STEP = 3;      // every third floor is safe

  void Describe(Fields& fields) override;

  int CurrentFloor() const { return _currentFloor; }
  float Progress() const { return _gaugeBar->FillAmount(); }

  // Bound to the climb button.
  void ButtonDown();
  void ButtonUp();
  void ButtonUpFail() { ShowButton(EButton::Up); }

  // Bound to the actor's events.
  void ActorEnemyCrashCallBack();
  void ActorEnemyBulletCrashCallBack();
  void SuperItemGetCallBack();

 private:
  enum class EButton { Up, Down };

  void OnStart() override;
  Routine CoGameLoop();
  Routine CoStartNarration();
  Routine CoUpstairAction();
  Routine CoActorEnemyCrashCallBack();
  Routine CoActorEnemyBulletCrashCallBack();
  Routine CoSuperItemGetCallBack();
  Routine CoCompleteGame();

  // While the hero is between floors, he can neither be steered nor touched.
  void BeginMove(int floors);
  void EndMove();

  Wait ScrollTower(int floors, float secondsPerFloor);
  int FloorsAboveSafety() const { return _currentFloor % SAFE_FLOOR_STEP; }
  void ShowButton(EButton shown);
  Node& Hero() const { return _nuvakiSkeletonAnimation->GetNode(); }

  Ref<SkeletonAnimation> _nuvakiSkeletonAnimation, _tavoSkeletonAnimation, _surriSkeletonAnimation;
  Ref<Node> _buttonParentTransform, _backTransform, _enemyParentTransform, _shootingGame;
  std::vector<Ref<Node>> _superItemTransforms;

  int _currentFloor = 0;
  Ref<Image> _gaugeBar;
};
