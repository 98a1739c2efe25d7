#pragma once

#include "heroes/shared/laser_duel/duel_actor.h"

// Surri in the duels. Her tag is her state: Untagged in normal play, SuperItem while her beam shields
// her, and HitLaiser while nothing can touch her. Her node also has a SkeletalAnimation, and the
// Particles that greet a super item.
class CaptainSurri_Game3_Actor final : public DuelActor {
 public:
  CaptainSurri_Game3_Actor() : DuelActor(LAISER_COLLIDER) {}

  void Describe(Fields& fields) override;

  // She cheers until the next enemy comes.
  void EnemyDeadAction();

  // She cheers for good.
  void EndGame();

 private:
  enum class ESurriAnimation { Idle = 1, Hit, Happy, LaiserReady, LaiserPlay };

  static constexpr int LAISER_COLLIDER = 0;

  void OnStart() override { StartRoutine(&CaptainSurri_Game3_Actor::CoStartAction); }
  void OnContactEnter(Collider& other) override;
  Routine CoStartAction();
  Routine CoSurriAttackAction();
  void CeaseFire();

  void TakeSuperItem(Node& item);
  Routine CoSurriLaiserAction();

  void HitDefault(Node& projectile, int blinkCount);
  Routine CoHitAction(int blinkCount);
  Routine CoSurriHappyAction();

  Ref<SkeletonAnimation> _missileEffect;

  bool _isGameEnd = false;
  bool _isHitAction = false;
};
