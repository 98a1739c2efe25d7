#pragma once

#include "engine/prelude.h"
#include "toolkit/objects/object_pooling.h"

// A pooled bullet of a shooting duel, which flies straight across the screen. Its node has a
// collider and the tag ActorBullet or EnemyBullet.
class ShootingGameBullet final : public Component {
 public:
  enum class EKind { Normal, Power };
  static constexpr int KIND_COUNT = 2;

  void Describe(Fields& fields) override;

  // Sends one of the pool's bullets off from beside the shooter. It flies under the pool's node, and
  // goes back to the pool when its time is up, even if a hit has switched it off on the way.
  static Ref<ShootingGameBullet> Fire(Ref<ObjectPooling> pool, Ref<Node> shooter);

  EKind Kind() const { return _kind; }
  float BulletMoveTime() const { return _bulletMoveTime; }
  float BulletMakeDelayTime() const { return _bulletMakeDelayTime; }  // until its shooter fires again

 private:
  Routine CMoveBullet(Ref<ObjectPooling> pool);

  EKind _kind = EKind::Normal;
  Vec2 _bulletAddPos{};
  float _bulletMoveTime = 0;
  float _bulletMakeDelayTime = 0;
  bool isRightToLeft = false;
};
