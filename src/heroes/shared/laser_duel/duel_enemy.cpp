/*
 * Runs the enemy's patrol, its attack cycle and the damage it takes. RestartAttacks starts
 * CoAttackAction, which sets CoMissileAttack going and then fires shots; the missile routine stops
 * those shots for the wind-up and calls RestartAttacks afterwards, which closes the cycle. Once
 * _isEndGame is set, contacts and calls to RestartAttacks have no effect.
 */
#include "heroes/shared/laser_duel/duel_enemy.h"

#include "core/constants.h"
#include "heroes/shared/props.h"
#include "toolkit/widgets/game_gauge.h"

namespace {

constexpr float FIRST_SHOT_DELAY = 0.5f;
constexpr float MISSILE_INTERVAL = 3;
constexpr float BEAM_TICK_TIME = 0.1f;

bool IsShot(const Node& node) { return node.HasTag(ETag::ActorAttack) && node.NameContains("Normal"); }
// The name alone tells beam from shot, so a shot without "Normal" in its name would do damage over
// time.
bool IsBeam(const Node& node) { return node.HasTag(ETag::ActorAttack) && !IsShot(node); }

}  // namespace

void DuelEnemy::LaiserEffectVisible(Ref<Node> collisionObject) {
  ShowFlash(collisionObject ? collisionObject->Position() : GetNode().Position());
}

// Entry and patrol

void DuelEnemy::MakeGauge() {
  _gaugeBar = GetNode().Get<GameGauge>()->MakeAndInGaugeImageReturn();
  _gaugeBar->SetFillAmount(1);
}

TweenHandle DuelEnemy::SlideIn(float x) { return Tween(this).MoveX(x, ENTRY_TIME).With(Ease::OutCubic); }

void DuelEnemy::MoveAction(float bottomY, float legTime) {
  const Sequence patrol(this);
  for (const float y : {DESIGN_SIZE.y - ENEMY_BOUNDARY_HEIGHT, bottomY}) {
    // Call starts the leg's tween and returns at once, so Wait has to hold the sequence for the
    // same time. With a legTime of 2, up and down take 4 seconds.
    patrol.Call([this, y, legTime] { Tween(this).MoveY(y, legTime); }).Wait(legTime);
  }
  _moveActionSequence = patrol.Loops(FOREVER);
}

void DuelEnemy::StopMoving() {
  // Both must end: the leg under way is a tween on the node, and the sequence would start the next
  // one.
  Tweens::Kill(GetNode());
  _moveActionSequence.Kill();
}

// Attacks

void DuelEnemy::RestartAttacks() {
  if (!_isEndGame && !_isWindingUp) RestartRoutine(&DuelEnemy::CoAttackAction);
}

void DuelEnemy::StopAttacks() {
  StopShots();
  StopRoutine(&DuelEnemy::CoMissileAttack);
  // Stopping in the middle of a wind-up would otherwise leave the patrol paused and RestartAttacks
  // blocked by the flag.
  SetWindingUp(false);
}

Routine DuelEnemy::CoAttackAction() {
  co_await Wait(FIRST_SHOT_DELAY);
  RestartRoutine(&DuelEnemy::CoMissileAttack);
  co_await CoFireShots();
}

Routine DuelEnemy::CoMissileAttack() {
  for (;;) {
    co_await Wait(MISSILE_INTERVAL);
    StopShots();
    SetWindingUp(true);
    co_await CoWindUp();
    FireMissile();
    // The flag must be cleared first, or RestartAttacks would do nothing. After 0.5 seconds
    // CoAttackAction restarts this routine, before the loop's next 3-second wait is over, so the
    // next wind-up comes 3.5 seconds after the missile.
    SetWindingUp(false);
    RestartAttacks();
  }
}

// The enemy stands still while it winds up.
void DuelEnemy::SetWindingUp(bool isWindingUp) {
  _isWindingUp = isWindingUp;
  const Ref<Node> node = GetNode();
  if (isWindingUp) {
    Tweens::Pause(node);
    _moveActionSequence.Pause();
  } else {
    Tweens::Play(node);
    _moveActionSequence.Play();
  }
}

void DuelEnemy::LaunchMissile(std::string_view name, Vec2 offset, float seconds) {
  const Ref<Node> missile = MakeProp(name, _laiserParentTransform, GetNode().Position() + offset);
  Tween(missile).MoveX(SHOT_END_X, seconds).OnComplete(missile, [missile] { missile->Destroy(); });
}

// Damage

void DuelEnemy::OnContactEnter(Collider& other) {
  if (_isEndGame) return;
  if (IsShot(other.GetNode())) {
    OnShotHit(other.GetNode());
  } else if (IsBeam(other.GetNode())) {
    _isLaiserAttacked = true;
    RestartRoutine(&DuelEnemy::CoLaiserAttacked);
    OnBeamHit();
  }
}

void DuelEnemy::OnContactExit(Collider& other) {
  if (_isEndGame || !IsBeam(other.GetNode())) return;
  StopBeamDamage();
  OnBeamLeft();
}

Routine DuelEnemy::CoLaiserAttacked() {
  for (;;) {
    co_await Wait(BEAM_TICK_TIME);
    OnBeamTick();
  }
}

void DuelEnemy::TakeHit(float completeHitCount) {
  // With a completeHitCount of 20 each hit takes 0.05 off. The strength drops at once, and the
  // gauge follows in 0.2 seconds.
  _currentHitCount -= 1 / completeHitCount;
  Tween(_gaugeBar).Fill(_currentHitCount, GAUGE_TWEEN_TIME);
}

void DuelEnemy::StopBeamDamage() {
  _isLaiserAttacked = false;
  StopRoutine(&DuelEnemy::CoLaiserAttacked);
}

void DuelEnemy::MarkDefeated() {
  _isEndGame = true;
  StopBeamDamage();
  GetNode().Get<GameGauge>()->GaugeDestroy(true);
}
