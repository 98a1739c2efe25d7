/*
 * Gives a shooter its normal fire, its power shot and its reaction to bullets. Each stream of
 * normal fire is an endless routine whose handle is kept in _normalBulletFactoryRoutines, so that
 * the fire can be broken off and begun again as a whole. A bullet passed to TakeBullet starts its
 * hit effect and, if its kind interrupts, stops the fire until CHitReaction is over.
 */
#include "heroes/shared/shooting_duel/shooting_game_fighter.h"

#include "heroes/shared/props.h"
#include "toolkit/actions/loop_image_action.h"

namespace {

constexpr int ANY_TYPE = -1;
constexpr std::string_view NO_ANIMATION = "-1";

// The laser counts as a power bullet.
int KindOf(const Node& touching) {
  const Ref<ShootingGameBullet> bullet = touching.Get<ShootingGameBullet>();
  return static_cast<int>(bullet ? bullet->Kind() : ShootingGameBullet::EKind::Power);
}

}  // namespace

void ShootingGameFighter::Describe(Fields& fields) {
  fields.Required("_animations", _animations);
  fields.Optional("_moveAreaPos", _moveAreaPos);
  fields.Required("_normalBullets", _normalBullets);
  fields.Optional("_powerBullet", _powerBullet);
  fields.Optional("isStopHitByBullet", isStopHitByBullet);
  fields.Optional("_isSameTimeShootBullet", _isSameTimeShootBullet);
  fields.Required("_hitBulletEffectParentTransform", _hitBulletEffectParentTransform);
  fields.Optional("_hitByBulletEffects", _hitByBulletEffects);
  fields.Operation("NormalBulletFactoryActivate", &ShootingGameFighter::NormalBulletFactoryActivate);
  fields.Operation("BulletHitAction", &ShootingGameFighter::BulletHitAction);
  fields.Operation("SuperModeFinishCallBack", &ShootingGameFighter::SuperModeFinishCallBack);
}

void ShootingGameFighter::OnStart() { StartRoutine(&ShootingGameFighter::CGameLoop); }

Routine ShootingGameFighter::CGameLoop() {
  Loop(EAnimation::Idle);
  co_await Wait(WAIT_FOR_BULLET_SHOT);
  NormalBulletFactoryActivate();
}

// Animation

Playback ShootingGameFighter::Play(EAnimation animation) const {
  return GetNode().Get<SkeletonAnimation>()->Play(NameOf(animation));
}

void ShootingGameFighter::Loop(EAnimation animation) const {
  GetNode().Get<SkeletonAnimation>()->Loop(NameOf(animation));
}

void ShootingGameFighter::LoopSuperAttack() const {
  if (NameOf(EAnimation::SuperAttack) != NO_ANIMATION) Loop(EAnimation::SuperAttack);
}

// Firing

void ShootingGameFighter::NormalBulletFactoryActivate() {
  // Callers may come here while streams still run. Without this stop, the old ones would go on
  // beside the new and multiply the fire.
  StopNormalBullets();
  Loop(EAnimation::Attack);
  const auto startStream = [this](int type) {
    _normalBulletFactoryRoutines.push_back(StartRoutine(CNormalBulletFactory(type)));
  };
  if (_isSameTimeShootBullet) {
    startStream(ANY_TYPE);
  } else {
    // Three pools give three streams, each keeping the rhythm of its own bullets.
    for (int type = 0; type < std::ssize(_normalBullets); ++type) startStream(type);
  }
}

void ShootingGameFighter::StopNormalBullets() {
  for (const RoutineHandle& stream : _normalBulletFactoryRoutines) stream.Stop();
  _normalBulletFactoryRoutines.clear();
}

Routine ShootingGameFighter::CNormalBulletFactory(int type) {
  for (;;) {
    // Chosen anew for each shot, so a stream of ANY_TYPE mixes its bullets, and the pause below is
    // that of the bullet just fired.
    const Ref<ObjectPooling> pool = type == ANY_TYPE ? Random::Pick(_normalBullets) : _normalBullets[type];
    const Ref<ShootingGameBullet> bullet = ShootingGameBullet::Fire(pool, GetNode());
    // Pooled bullets are used again, so both values are set at every shot.
    bullet->GetNode().SetRotation(GetNode().Rotation());
    bullet->GetNode().SetScale(1);
    co_await Wait(bullet->BulletMakeDelayTime());
  }
}

Wait ShootingGameFighter::FirePowerBullet() {
  // The shot leaves during the call itself; awaiting the result only adds the pause.
  return Wait(ShootingGameBullet::Fire(_powerBullet, GetNode())->BulletMakeDelayTime());
}

// Being hit

void ShootingGameFighter::TakeBullet(Ref<Node> bullet) {
  // Only switched off, for the routine still reads the bullet's kind and position.
  bullet->SetActive(false);
  StartRoutine(CHitBulletAction(bullet));
}

Routine ShootingGameFighter::CHitBulletAction(Ref<Node> bullet) {
  StartRoutine(CHitBulletEffect(bullet));
  const bool isInterrupted = isStopHitByBullet[KindOf(*bullet)];
  if (isInterrupted) {
    BulletHitAction();
    StopNormalBullets();
  }
  // Awaited for every bullet, but only an interrupting one restarts the fire afterwards.
  co_await CHitReaction(isInterrupted);
  if (isInterrupted) NormalBulletFactoryActivate();
}

Routine ShootingGameFighter::CHitBulletEffect(Ref<Node> touching) {
  const int kind = KindOf(*touching);
  const EBulletHitEffect style = _hitByBulletEffects[kind];
  // The laser has no bullet component, so its effect appears on the fighter whatever the style.
  const bool isOnBullet = style != EBulletHitEffect::Skeleton && touching->Get<ShootingGameBullet>();

  // The kind is the child's index, so the templates must stay the first two children: 0 for
  // Normal, 1 for Power. The clone leaves them untouched for the next hit.
  const Ref<Node> effect = _hitBulletEffectParentTransform->Child(kind)->Clone(_hitBulletEffectParentTransform);
  effect->SetPosition(isOnBullet ? touching->Position() : GetNode().Position());
  effect->SetActive(true);

  if (style == EBulletHitEffect::Image) {
    co_await Wait(HIT_IMAGE_ACTIVE_TIME);
  } else if (style == EBulletHitEffect::Skeleton) {
    co_await PlayOnce(effect);
  } else {
    const Ref<LoopImageAction> frames = effect->Get<LoopImageAction>();
    frames->StartAction();
    // One full round: six images at 0.1 seconds each stay for 0.6 seconds.
    co_await Wait(frames->LoopTime() * frames->LoopImages().size());
    frames->LoopStop();
  }
  effect->Destroy();
}
