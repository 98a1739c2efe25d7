/*
 * Handles what the dragged shooter touches and switches it between normal and super fire.
 * OnContactEnter raises _isSuperMode, for which CPowerBulletFactory has been waiting since
 * OnStart; SuperModeFinishCallBack lowers it and starts a new wait.
 */
#include "heroes/shared/shooting_duel/shooting_game_actor.h"

#include "core/constants.h"
#include "core/touch.h"

namespace {

constexpr float LAISER_GROW_TIME = 0.5f;

}  // namespace

void ShootingGameActor::Describe(Fields& fields) {
  ShootingGameFighter::Describe(fields);
  fields.Optional("_isSuperModeBulletLaiser", _isSuperModeBulletLaiser);
  fields.Optional("_superModeEvent", _superModeEvent);
}

void ShootingGameActor::OnStart() {
  PlayRecord(EObjectAction::StartMoveAction);
  Drag()->SetSuccessCollectArea(_moveAreaPos);
  StartRoutine(&ShootingGameActor::CPowerBulletFactory);
  ShootingGameFighter::OnStart();
}

void ShootingGameActor::OnContactEnter(Collider& other) {
  // This covers super items too: one touched during the super mode is not collected and stays
  // active.
  if (_isSuperMode) return;
  Node& touching = other.GetNode();
  if (touching.HasTag(ETag::SuperItem)) {
    touching.SetActive(false);
    PlayRecord(EObjectAction::SuperItemGetAction);
    _isSuperMode = true;
    _superModeEvent.Raise();
  } else if (touching.HasTag(ETag::EnemyBullet)) {
    TakeBullet(touching);
  }
}

// Being hit

void ShootingGameActor::BulletHitAction() { PlayRecord(EObjectAction::EnemyPowerBulletHitAction); }

Routine ShootingGameActor::CHitReaction(bool isInterrupted) {
  // With the collider off, no further bullet can start a second reaction while this one plays.
  Body()->SetEnabled(false);
  if (isInterrupted) {
    LockTouch();
    Drag()->StopProgressEvent();
  }
  co_await Play(EAnimation::Cry);
  Loop(EAnimation::Attack);
  UnlockTouch();
  Body()->SetEnabled(true);
}

// The super mode

Routine ShootingGameActor::CPowerBulletFactory() {
  co_await Until([this] { return _isSuperMode; });
  StopNormalBullets();
  if (_isSuperModeBulletLaiser) {
    Beam().Extend(LAISER_GROW_TIME);
    co_await Play(EAnimation::LaiserReady);
    Loop(EAnimation::LaiserLoop);
    // The beam stays out by itself, so nothing is left to repeat here; SuperModeFinishCallBack
    // cuts it.
    co_return;
  }
  for (;;) {
    LoopSuperAttack();
    co_await FirePowerBullet();
  }
}

void ShootingGameActor::SuperModeFinishCallBack() {
  // The flag goes down before the restart, since the new CPowerBulletFactory would otherwise pass
  // its wait at once. The restart is also what ends the endless power bullet loop.
  _isSuperMode = false;
  if (_isSuperModeBulletLaiser) Beam().Cut();
  RestartRoutine(&ShootingGameActor::CPowerBulletFactory);
  NormalBulletFactoryActivate();
}
