#pragma once

#include "heroes/shared/shooting_duel/shooting_game_fighter.h"

// An enemy of a shooting duel. It moves in a pattern, breaks off its fire now and then for a power
// attack, and is defeated by a number of hits. Give it a disabled collider, and it cannot be hit in
// the second that it takes to come in.
class ShootingGameEnemy final : public ShootingGameFighter {
 public:
  // The records of its ObjectAction.
  enum class EObjectAction { StartMoveAction, PowerAttackAction, PowerBulletHitAction, DeadAction };

  enum class EMoveAction {
    UserSettingPath = -1,  // the PathTween on its node
    UpAndDown,
    Square,
    Spiral,  // has no pattern: the enemy stays where it is
  };

  void Describe(Fields& fields) override;

  int HitCount() const { return _currentHitCount; }
  bool IsDefeated() const { return _currentHitCount >= _hitTotalCount; }

  void BulletHitAction() override;
  void SuperModeFinishCallBack() override { _isHitLaiser = false; }

 private:
  void OnStart() override;
  void OnContactEnter(Collider& other) override;
  void OnContactExit(Collider& other) override;

  void MoveActionInitialized();
  Routine CMoveAction();
  void StartUserSettingPath();
  void PowerAttackMovePlayOrPause(bool isPlay);

  Routine CPowerBulletFactory();

  void HitLaiserAction(Ref<Node> laiser, bool isHit);
  Routine CHitBulletEffectLoop(Ref<Node> laiser);
  void HitCountCalculate();
  Routine CDeadAction();

  int _hitTotalCount = 1;
  float _moveActionSpeed = 100;  // units a second
  Vec2 _initialPosition{};       // where its StartMoveAction record brings it
  EMoveAction _moveActionNum = EMoveAction::UpAndDown;
  float _powerAttackWaitForTime = 0;
  bool _isPowerAttackMovePause = false;
  int _powerAttackLoopCount = 1;
  Event<> _deadEvent;

  int _currentHitCount = 0;
  bool _isHitLaiser = false;
  TweenHandle moveSequence;  // of UpAndDown or Square
};
