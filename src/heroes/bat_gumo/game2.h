#pragma once

#include <vector>

#include "heroes/shared/mini_game.h"

// The chase. The road rolls under the car (BatManCar), faster in steps, and brings the prankster's
// toys to jump on and now and then a boost. At its end he runs off, and the throwing game follows.
class BatMan_Game2 final : public MiniGame {
 public:
  static constexpr float MAP_WIDTH = 19640;

  void Describe(Fields& fields) override;

  // The car's events
  void ObstacleAction() { StartRoutine(&BatMan_Game2::CoObstacleAction); }
  void BoostItemAction() { StartRoutine(&BatMan_Game2::CoBoostItemAction); }

  float CurrentSpeed() const { return _currentSpeed; }

 private:
  enum class EStep { One, Two, Three };

  void OnStart() override;
  void OnUpdate() override;
  Routine CoGameLoop();
  Routine CoMoveMap();
  void MakeObject();
  void JudgeSpeedStep();
  void ClearRoad();

  Routine CoObstacleAction();
  Routine CoBoostItemAction();
  Routine CoCompleteGame();

  Ref<Node> Car() const;

  Ref<Node> _carParentObject;      // shared with the sticker game
  Ref<Node> _backGroundTransform;  // the map
  Ref<Node> _carIcon;
  Ref<Node> _obstacleTransform;  // its children are the models
  Ref<SkeletonAnimation> _jokerSkeletonAnimation;
  std::vector<Ref<Node>> _gameGauges;
  Ref<Node> _jokerCatchGame;
  Event<> _boostItemEvent;  // a boost has ended

  float _moveDistance = 0;  // negative
  float _currentSpeed = 1;
  EStep _currentStep = EStep::One;
  int _madeCount = 0;
  TweenHandle _makeObjSequence;
  bool _isRoadStopped = false;
  bool _isCompleteGame = false;
};
