/*
 * Lifts the hero by a fixed rise after a short wait, then turns his contacts into one of three
 * events, chosen by the tag of what he touched. What follows from an event is left to
 * IronNuvaki_Game2.
 */
#include "heroes/iron_nuvaki/game2_actor.h"

#include "core/constants.h"
#include "engine/physics/collider.h"

void IronNuvaki_Game2_Actor::Describe(Fields& fields) {
  fields.Required("_enemyCrashEvent", _enemyCrashEvent);
  fields.Required("_enemyBulletCrashEvent", _enemyBulletCrashEvent);
  fields.Required("_superItemGetEvent", _superItemGetEvent);
}

Routine IronNuvaki_Game2_Actor::CoMoveAction() {
  constexpr float RISE = 315;

  co_await Wait(1.5f);
  Tween(this).MoveY(RISE, 1).Relative().With(Ease::OutBack);
  co_await Wait(1);
  GetNode().Get<SkeletonAnimation>()->Loop(EAnimation::Idle);
}

void IronNuvaki_Game2_Actor::OnContactEnter(Collider& other) {
  Node& toucher = other.GetNode();
  if (toucher.HasTag(ETag::Enemy)) {
    _enemyCrashEvent.Raise();
  } else if (toucher.HasTag(ETag::EnemyNormalLaiser)) {
    // Switched off before the event goes out, so the shot is spent even if the game ignores the
    // hit.
    toucher.SetActive(false);
    _enemyBulletCrashEvent.Raise();
  } else if (toucher.HasTag(ETag::SuperItem)) {
    toucher.SetActive(false);
    _superItemGetEvent.Raise();
  }
}
