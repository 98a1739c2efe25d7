/*
 * Runs an enemy as several routines side by side: its entry and movement, its power attacks, and
 * the normal fire of the base class. Contacts feed HitCountCalculate, once for a bullet and
 * repeatedly while the laser touches. The hit that reaches the total stops those routines and
 * hands over to CDeadAction, which ends with the node switched off.
 */
#include "heroes/shared/shooting_duel/shooting_game_enemy.h"

#include "core/constants.h"
#include "engine/tween/path_tween.h"

namespace {

constexpr float ENTRY_TIME = 1;
// A held laser hits at once and then on each tick, so an enemy with ten hits falls after about 9 *
// 0.2 = 1.8 seconds.
constexpr float LAISER_TICK_TIME = 0.2f;
constexpr float DEAD_LINGER_TIME = 1;

}  // namespace

void ShootingGameEnemy::Describe(Fields& fields) {
  ShootingGameFighter::Describe(fields);
  fields.Required("_hitTotalCount", _hitTotalCount);
  fields.Optional("_moveActionSpeed", _moveActionSpeed);
  fields.Optional("_initialPosition", _initialPosition);
  fields.Optional("_moveActionNum", _moveActionNum);
  fields.Required("_powerAttackWaitForTime", _powerAttackWaitForTime);
  fields.Optional("_isPowerAttackMovePause", _isPowerAttackMovePause);
  fields.Optional("_powerAttackLoopCount", _powerAttackLoopCount);
  fields.Optional("_deadEvent", _deadEvent);
}

void ShootingGameEnemy::OnStart() {
  PlayRecord(EObjectAction::StartMoveAction);
  StartRoutine(&ShootingGameEnemy::CPowerBulletFactory);
  MoveActionInitialized();
  ShootingGameFighter::OnStart();
}

// Moving

void ShootingGameEnemy::MoveActionInitialized() {
  const bool isSquare = _moveActionNum == EMoveAction::Square;
  if (isSquare || _moveActionNum == EMoveAction::UpAndDown) {
    const float left = _moveAreaPos[StartPosX], right = _moveAreaPos[EndPosX];
    const float bottom = _moveAreaPos[StartPosY], top = _moveAreaPos[EndPosY];
    // The pattern starts and ends at this height, so its rounds join without a jump. It must lie
    // between bottom and top, or a leg gets a negative time. With home 300, top 500, bottom 100
    // and speed 100, UpAndDown takes 2 + 4 + 2 seconds.
    const float home = _initialPosition.y;
    const auto timeFor = [this](float length) { return length / _moveActionSpeed; };

    const Sequence pattern(this);
    pattern.Append(Tween(this).MoveY(top, timeFor(top - home)));
    // The time is that of the full width, so the speed is right only for an enemy that comes in at
    // the right edge.
    if (isSquare) pattern.Append(Tween(this).MoveX(left, timeFor(right - left)));
    pattern.Append(Tween(this).MoveY(bottom, timeFor(top - bottom)));
    if (isSquare) pattern.Append(Tween(this).MoveX(right, timeFor(right - left)));
    pattern.Append(Tween(this).MoveY(home, timeFor(home - bottom)));
    moveSequence = pattern.Loops(FOREVER);
    // Held until CMoveAction plays it, so that it does not pull against the entry.
    moveSequence.Pause();
  }
  StartRoutine(&ShootingGameEnemy::CMoveAction);
}

Routine ShootingGameEnemy::CMoveAction() {
  co_await Wait(ENTRY_TIME);
  Body()->SetEnabled(true);
  if (_moveActionNum == EMoveAction::UserSettingPath) {
    StartUserSettingPath();
  } else {
    moveSequence.Play();
  }
}

// The first round begins where the enemy stands, in place of the path's first point.
void ShootingGameEnemy::StartUserSettingPath() {
  const Ref<PathTween> route = GetNode().Get<PathTween>();
  const Vec2 firstPoint = std::exchange(route->path.points.at(0), GetNode().Position());
  // The first completion puts the path's own first point back. Later ones write the same value,
  // and the restart keeps the rounds going.
  route->onComplete.Add(this, [route, firstPoint] {
    route->path.points.front() = firstPoint;
    route->Restart();
  });
  route->Restart();
}

void ShootingGameEnemy::PowerAttackMovePlayOrPause(bool isPlay) {
  if (_moveActionNum == EMoveAction::UserSettingPath) {
    const Ref<PathTween> route = GetNode().Get<PathTween>();
    isPlay ? route->Play() : route->Pause();
  } else {
    isPlay ? moveSequence.Play() : moveSequence.Pause();
  }
}

// The power attack

Routine ShootingGameEnemy::CPowerBulletFactory() {
  for (;;) {
    // Counted from the start, and later from the end of the previous attack.
    co_await Wait(_powerAttackWaitForTime);
    if (_isPowerAttackMovePause) PowerAttackMovePlayOrPause(false);
    StopNormalBullets();
    LoopSuperAttack();
    for (int shot = 0; shot < _powerAttackLoopCount; ++shot) {
      PlayRecord(EObjectAction::PowerAttackAction);
      // The pause after the last shot counts too: three shots with a delay of 0.5 bring the normal
      // fire back 1.5 seconds after the first.
      co_await FirePowerBullet();
    }
    if (_isPowerAttackMovePause) PowerAttackMovePlayOrPause(true);
    NormalBulletFactoryActivate();
  }
}

// Being hit

void ShootingGameEnemy::OnContactEnter(Collider& other) {
  if (IsDefeated()) return;
  Node& touching = other.GetNode();
  if (touching.HasTag(ETag::ActorBullet)) {
    // Goes before the count, so that a defeat has the last word over any fire which the reaction
    // starts again.
    TakeBullet(touching);
    HitCountCalculate();
  } else if (touching.HasTag(ETag::Laiser)) {
    HitLaiserAction(touching, true);
  }
}

void ShootingGameEnemy::OnContactExit(Collider& other) {
  // After the defeat an exit is ignored, or Idle would replace the Dead animation.
  if (!IsDefeated() && other.GetNode().HasTag(ETag::Laiser)) HitLaiserAction(other.GetNode(), false);
}

void ShootingGameEnemy::BulletHitAction() { PlayRecord(EObjectAction::PowerBulletHitAction); }

// The fire that the laser stops comes back only at the end of a power attack.
void ShootingGameEnemy::HitLaiserAction(Ref<Node> laiser, bool isHit) {
  _isHitLaiser = isHit;
  if (!isHit) {
    Loop(EAnimation::Idle);
    return;
  }
  StopNormalBullets();
  BulletHitAction();
  Loop(EAnimation::Cry);
  // A restart keeps a single loop when the laser leaves and returns within one tick, before the
  // old loop has seen the flag drop. Two loops would count double.
  RestartRoutine(&ShootingGameEnemy::CHitBulletEffectLoop, laiser);  // last, for its first hit may be the defeat
}

Routine ShootingGameEnemy::CHitBulletEffectLoop(Ref<Node> laiser) {
  while (_isHitLaiser && !IsDefeated()) {
    HitCountCalculate();
    StartRoutine(CHitBulletEffect(laiser));
    co_await Wait(LAISER_TICK_TIME);
  }
}

void ShootingGameEnemy::HitCountCalculate() {
  // Equality lets the defeat run just once: with a total of 3, hits 1 and 2 return here, the third
  // goes on, and a fourth would return again.
  if (++_currentHitCount != _hitTotalCount) return;
  StopNormalBullets();
  StopRoutine(&ShootingGameEnemy::CPowerBulletFactory);

  // One that is beaten on its way in must not begin to move and fire.
  StopRoutine(&ShootingGameEnemy::CMoveAction);
  StopRoutine(&ShootingGameEnemy::CGameLoop);

  Body()->SetEnabled(false);
  _deadEvent.Raise();
  StartRoutine(&ShootingGameEnemy::CDeadAction);
}

Routine ShootingGameEnemy::CDeadAction() {
  // Movement stops here whatever _isPowerAttackMovePause says.
  PowerAttackMovePlayOrPause(false);
  PlayRecord(EObjectAction::DeadAction);
  co_await Play(EAnimation::Dead);
  co_await Wait(DEAD_LINGER_TIME);
  GetNode().SetActive(false);
}
