#pragma once

#include "heroes/shared/laser_beam.h"
#include "heroes/shared/shooting_duel/shooting_game_fighter.h"
#include "toolkit/gesture/user_input_gesture_action.h"

// The shooter whom the child drags. Its node also has the drag gesture and, for the laser super
// mode, the beam as its first child, tagged Laiser. A super item starts the super mode, in which
// nothing touches the shooter.
class ShootingGameActor final : public ShootingGameFighter {
 public:
  // The records of its ObjectAction.
  enum class EObjectAction { StartMoveAction, SuperItemGetAction, EnemyPowerBulletHitAction };

  static constexpr int LAISER_COLLIDER_CHILD = 0;

  void Describe(Fields& fields) override;

  bool IsSuperMode() const { return _isSuperMode; }

  void BulletHitAction() override;
  void SuperModeFinishCallBack() override;

 private:
  void OnStart() override;
  void OnContactEnter(Collider& other) override;
  Routine CHitReaction(bool isInterrupted) override;
  Routine CPowerBulletFactory();

  Ref<UserInputGestureAction> Drag() const { return GetNode().Get<UserInputGestureAction>(); }
  LaserBeam Beam() const { return LaserBeam(GetNode().Child(LAISER_COLLIDER_CHILD)); }

  bool _isSuperModeBulletLaiser = false;  // the laser, in place of power bullets
  Event<> _superModeEvent;

  bool _isSuperMode = false;
};
