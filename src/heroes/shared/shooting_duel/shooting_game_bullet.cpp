/*
 * Takes bullets from a pool, sets them beside the shooter and returns them after a flight of fixed
 * length.
 */
#include "heroes/shared/shooting_duel/shooting_game_bullet.h"

#include "core/layout.h"

namespace {

constexpr float RANGE = DESIGN_SIZE.x * 1.25f;

}  // namespace

void ShootingGameBullet::Describe(Fields& fields) {
  fields.Optional("_kind", _kind);
  fields.Optional("_bulletAddPos", _bulletAddPos);
  fields.Required("_bulletMoveTime", _bulletMoveTime);
  fields.Required("_bulletMakeDelayTime", _bulletMakeDelayTime);
  fields.Optional("isRightToLeft", isRightToLeft);
}

Ref<ShootingGameBullet> ShootingGameBullet::Fire(Ref<ObjectPooling> pool, Ref<Node> shooter) {
  const Ref<Node> node = pool->GetObject(pool->GetNode());
  const Ref<ShootingGameBullet> bullet = node->Get<ShootingGameBullet>();
  // The offset is read from the bullet, so each kind can have its own, and it is converted from
  // the shooter's space.
  node->SetWorldPosition(shooter->ToWorld(bullet->_bulletAddPos));
  pool->StartRoutine(bullet->CMoveBullet(pool));  // on the bullet, a hit would end it
  return bullet;
}

Routine ShootingGameBullet::CMoveBullet(Ref<ObjectPooling> pool) {
  const float distance = isRightToLeft ? -RANGE : RANGE;
  // Relative makes the distance count from the starting point: 1.25 design widths each time, so
  // doubling _bulletMoveTime halves the speed.
  co_await Tween(this).MoveX(distance, _bulletMoveTime).Relative();
  pool->ReturnObject(GetNode());
}
