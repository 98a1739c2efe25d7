#pragma once

#include "heroes/shared/push_contest.h"

// The giant Blimo runs through the town, smashing Tavo's tin toys and roadblocks, and then pushes
// Tavo's bulldozer back while Wenzi looks on. His jumping and smashing are the runner's (runner.h).
class HulkBlimo_Game2 final : public PushContest {
 public:
  enum class EGameLevel { Start, Run, HalfMap, FinishLoadMap, TavoAndWenziMap, Fight };

  void Describe(Fields& fields) override;

  // Counts only in the fight.
  void TapCallBack() override;

  EGameLevel Level() const { return _currentGameLevel; }

 private:
  void OnStart() override;
  void OnUpdate() override;

  // The run
  Routine CoGameLoop();
  Routine CoMoveBlimo();
  void JudgeLevel();
  void Scroll();
  Routine CoMakeFactory();
  void PutOnRoad(int count, Vec2 position);
  Routine CoPlayFinishNarr();

  // The fight (game2_fight.cpp)
  void BeginFight();
  void Judge() override;
  void OnPushBegan() override;
  void OnBackBegan() override;
  void MoveForward() override;
  void MoveBack() override;
  void OnContestWon() override;
  void MovePair(float speed);
  Routine CoCompleteGame();
  Routine CoEndNarration();

  Node& Blimo() const { return _blimoSkeletonAnimation->GetNode(); }
  Node& Tavo() const { return _tavoSkeletonAnimation->GetNode(); }

  Ref<SkeletonAnimation> _blimoSkeletonAnimation;  // with the runner
  Ref<SkeletonAnimation> _tavoSkeletonAnimation;   // his first child is the dust of his escape
  Ref<SkeletonAnimation> _wenziSkeletonAnimation;
  Ref<Node> _enemyAndObstacleTransform;  // its children are copied onto the road, in turn
  Ref<Node> _backGroundTransform;        // the map, whose x measures the run
  Ref<Node> _loadTransform;              // the road
  Ref<Node> _blimoIcon;                  // a child of the progress bar

  EGameLevel _currentGameLevel = EGameLevel::Start;
  float _addSpeed = 1;      // grows as the icon advances
  float _moveDistance = 0;  // how far the road would have moved at its first speed; negative
};
