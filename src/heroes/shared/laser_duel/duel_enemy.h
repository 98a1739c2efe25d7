#pragma once

#include "core/layout.h"
#include "heroes/shared/laser_duel/duel_fighter.h"

// The enemy of a laser duel. It patrols up and down and fires to the left, and every few seconds
// it stands still, winds up and sends a missile. Its node also has a GameGauge, which shows the
// strength that the hero's shots and beam have left it.
class DuelEnemy : public DuelFighter {
 public:
  static constexpr float ENEMY_BOUNDARY_HEIGHT = 150;
  static constexpr float ENTRY_TIME = 1;
  static constexpr float SHOT_END_X = -DESIGN_SIZE.x;
  static constexpr float GAUGE_TWEEN_TIME = 0.2f;

  float Strength() const { return _currentHitCount; }  // 1 is full; more hits take it below 0
  bool IsDefeated() const { return _isEndGame; }
  bool IsWindingUp() const { return _isWindingUp; }
  bool IsInBeam() const { return _isLaiserAttacked; }

  // The flash, on what has hit the enemy or, without that, on the enemy itself.
  void LaiserEffectVisible(Ref<Node> collisionObject = {});

 protected:
  // What each kind of enemy does in its own way

  virtual Routine CoFireShots() = 0;  // without end
  virtual Routine CoWindUp() = 0;
  virtual void FireMissile() = 0;

  // None of these is called after the defeat.
  virtual void OnShotHit(Ref<Node> shot) = 0;
  virtual void OnBeamHit() = 0;
  virtual void OnBeamTick() = 0;  // ten times a second, from the hit until the beam leaves
  virtual void OnBeamLeft() {}

  // Entry and patrol

  void MakeGauge();
  TweenHandle SlideIn(float x);
  void MoveAction(float bottomY, float legTime);
  void StopMoving();

  // Attacks

  // Shots begin half a second later, and the wind-up three seconds after that. During a wind-up,
  // which ends by doing this itself, and after the defeat it does nothing.
  void RestartAttacks();
  void StopShots() { StopRoutine(&DuelEnemy::CoAttackAction); }
  void StopAttacks();  // a wind-up too, after which the patrol goes on

  // A copy of Templates/Game/<name>, which is destroyed when it has crossed the screen.
  void LaunchMissile(std::string_view name, Vec2 offset, float seconds);

  // Damage

  // One of the `completeHitCount` hits that empty the gauge.
  void TakeHit(float completeHitCount);
  float ShownStrength() const { return _gaugeBar->FillAmount(); }  // lags behind Strength
  void StopBeamDamage();

  // From now on contacts are ignored. The beam damage ends and the gauge fades out.
  void MarkDefeated();

 private:
  void OnContactEnter(Collider& other) final;
  void OnContactExit(Collider& other) final;
  Routine CoAttackAction();
  Routine CoMissileAttack();
  Routine CoLaiserAttacked();
  void SetWindingUp(bool isWindingUp);

  TweenHandle _moveActionSequence;
  Ref<Image> _gaugeBar;
  float _currentHitCount = 1;
  bool _isEndGame = false;
  bool _isWindingUp = false;
  bool _isLaiserAttacked = false;
};
