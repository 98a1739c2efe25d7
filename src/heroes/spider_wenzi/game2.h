#pragma once

#include <vector>

#include "heroes/shared/mini_game.h"
#include "heroes/spider_wenzi/goto_building_character.h"
#include "toolkit/actions/loop_image_action.h"
#include "toolkit/objects/object_pooling.h"

// Wenzi climbs the goblin's tower in one of two columns of windows, and the child moves her across
// to dodge the bullies that look out. A bump costs a pause; three dodges in a row speed her up.
// The gauge, which is on this node, fills with time alone.
class SpiderWenzi_Game2 final : public MiniGame {
 public:
  // The values are the windows from one bully to the next.
  enum class EGameLevel { Eazy = 8, Normal = 6, Hard = 4 };

  static constexpr float WENZI_LEFT_XPOS = 442;
  static constexpr float WENZI_RIGHT_XPOS = 863;
  static constexpr float DEFAULT_TIMESCALE = 1;
  static constexpr float SPEED_UP_TIMESCALE = 1.35f;

  void Describe(Fields& fields) override;

  float Progress() const { return _gaugeBar ? _gaugeBar->FillAmount() : 0; }
  float Pace() const { return _currentTimeScale; }
  bool IsPaused() const { return _isGamePause; }

 private:
  enum class EGameKind { GoToBuildingGame, GreenGoblinCatch };
  using EWenziAnimation = GotoBuildingCharacter::EWenziAnimation;

  void OnStart() override;
  void OnUpdate() override;
  Routine CoGameLoop();
  Routine CoIntro();
  Routine CoUpStair();
  Routine CoMoveGauge();
  Routine CoCompleteGame();
  Routine CoLeapOffRoof();

  Routine CoMakeEnemy();
  void MakeEnemy(int num);
  void SoundInterval();
  Routine CoEnemyAdmin();

  void SetPace(float pace);
  Routine CoSpeedUpTime();
  Routine CoPauseAndRestart();
  Routine CoWaitForPauseTime();
  Routine CoMakeUpForPause();

  void Tap_MoveWenziTotheLeft();
  void Tap_MoveWenziTotheRight();
  void Flick_MoveWenziTotheLeft();
  void Flick_MoveWenziTotheRight();
  bool AnswerSteering(std::string_view operation, float column);
  void HopTo(float column);
  Routine CoColliderVisible();

  Node& Wenzi() const { return _wenziSkeletonAnimation->GetNode(); }

  Ref<Node> _backGroundTransform;
  std::vector<Ref<Node>> _loopBack;
  Ref<SkeletonAnimation> _wenziSkeletonAnimation;
  Ref<ObjectPooling> _enemyObjectPooling;
  Ref<SkeletonAnimation> _introEnemy;
  Ref<Node> _goblinCatchGame;

  bool _isGamePause = false;
  float _isWaitForPauseTime = 0;  // seconds paused since the last bully came out
  Ref<Image> _gaugeBar;
  TweenHandle _backGroundTween;  // the first descent, before the loop
  float _speedUpTime = 0;        // seconds of the spawner's wait that came after a speed-up
  float _currentTimeScale = DEFAULT_TIMESCALE;
  bool _isLoopEnd = false;
  Ref<GotoBuildingCharacter> gotoBuildingCharacter;
  EGameKind _currentGameKind = EGameKind::GoToBuildingGame;
  EGameLevel _currentGameLevel = EGameLevel::Eazy;
  Ref<LoopImageAction> _backGroundLoopImageAction;
};
