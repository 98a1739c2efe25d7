#pragma once

#include <array>
#include <string>
#include <vector>

#include "engine/physics/collider.h"
#include "engine/prelude.h"
#include "heroes/shared/shooting_duel/shooting_game_bullet.h"
#include "toolkit/actions/object_action.h"

// One side of a shooting duel (see ShootingGameManager), which fires by itself from a second after
// its start. Its node also has a SkeletonAnimation, a collider and an ObjectAction. Fighters, pools
// and the hit effects' parent all share one space.
class ShootingGameFighter : public Component {
 public:
  enum class EAnimation { Idle, Attack, Cry, Happy, SuperAttack, LaiserReady, LaiserLoop, Dead };
  enum EMovePermitArea { StartPosX, EndPosX, StartPosY, EndPosY };

  enum class EBulletHitEffect {
    Image,      // shown for a moment where the bullet is
    Skeleton,   // plays its clip "1" on the fighter
    Animation,  // a LoopImageAction, run through once where the bullet is
  };

  static constexpr float HIT_IMAGE_ACTIVE_TIME = 0.2f;
  static constexpr float WAIT_FOR_BULLET_SHOT = 1;

  void Describe(Fields& fields) override;

  // Starts the normal fire afresh, with a shot at once.
  void NormalBulletFactoryActivate();

  virtual void BulletHitAction() {}  // the flinch at a hit that interrupts the fire
  virtual void SuperModeFinishCallBack() {}

 protected:
  void OnStart() override;
  Routine CGameLoop();

  Ref<Collider> Body() const { return GetNode().Get<Collider>(); }
  Playback Play(EAnimation animation) const;
  void Loop(EAnimation animation) const;
  void LoopSuperAttack() const;  // if the fighter has that animation

  template <class EObjectAction>
  void PlayRecord(EObjectAction record) const {
    GetNode().Get<ObjectAction>()->StartAction(static_cast<int>(record));
  }

  void StopNormalBullets();
  Wait FirePowerBullet();  // await it for the pause that follows the shot

  // Switches the bullet off and reacts to it.
  void TakeBullet(Ref<Node> bullet);
  Routine CHitBulletEffect(Ref<Node> touching);  // a bullet or the laser

  // Between an interrupting hit and the return of the fire, each side does its own thing.
  virtual Routine CHitReaction(bool /*isInterrupted*/) { co_return; }

  std::array<float, 4> _moveAreaPos{};  // the actor's drag area; the bounds of an enemy's pattern

 private:
  static constexpr int ANIMATION_COUNT = static_cast<int>(EAnimation::Dead) + 1;

  template <class T>
  using ByKind = std::array<T, ShootingGameBullet::KIND_COUNT>;

  const std::string& NameOf(EAnimation animation) const { return _animations[static_cast<int>(animation)]; }
  Routine CNormalBulletFactory(int type);
  Routine CHitBulletAction(Ref<Node> bullet);

  std::array<std::string, ANIMATION_COUNT> _animations;  // a SuperAttack of "-1" is none
  std::vector<Ref<ObjectPooling>> _normalBullets;        // one for each type
  Ref<ObjectPooling> _powerBullet;
  ByKind<bool> isStopHitByBullet{};
  bool _isSameTimeShootBullet = false;        // one stream of random types, in place of a stream for each type
  Ref<Node> _hitBulletEffectParentTransform;  // has a template for each kind; the laser takes Power's
  ByKind<EBulletHitEffect> _hitByBulletEffects{};

  std::vector<RoutineHandle> _normalBulletFactoryRoutines;
};
