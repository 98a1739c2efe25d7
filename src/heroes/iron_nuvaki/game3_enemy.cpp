/*
 * Runs Tavo's side of the duel and keeps the fever count for both fighters in static fields. After
 * his entry he patrols and attacks, while the hero's shots and beam wear down his strength. A shot
 * or first touch of the beam ends in JudgeContact, which picks defeat, the fever or neither. The
 * fever silences him and is announced through events; its finish callback clears the count and
 * sets him firing again.
 */
#include "heroes/iron_nuvaki/game3_enemy.h"

#include "heroes/iron_nuvaki/game3.h"
#include "heroes/shared/game_speed.h"
#include "heroes/shared/props.h"
#include "toolkit/widgets/game_gauge.h"

namespace {

constexpr float ENEMY_START_POSX = 1112;
constexpr float PATROL_BOTTOM = 50;
constexpr float MOVE_DURING_TIME = 1.5f;
constexpr float GAUGE_SCALE = 1.3f;

constexpr float LAISER_DELAY_TIME = 0.667f;
constexpr Vec2 SHOT_OFFSET{-40, 0};
constexpr float SHOT_TIME = 4;
constexpr Vec2 MISSILE_OFFSET{-80, -10};
constexpr float MISSILE_TIME = 2;

constexpr float SLOW_MOTION = 0.2f;

}  // namespace

void IronNuvaki_Game3_Enemy::Describe(Fields& fields) {
  DuelEnemy::Describe(fields);
  fields.Required("_feverModeEvent", _feverModeEvent);
  fields.Required("_feverModeActorEvent", _feverModeActorEvent);
  fields.Required("_endGameEvent", _endGameEvent);
  fields.Required("_endGameActorEvent", _endGameActorEvent);
  fields.Required("_explosionEffectSkeletonAnimation", _explosionEffectSkeletonAnimation);
  fields.Operation("FeverModeCallBack", &IronNuvaki_Game3_Enemy::FeverModeCallBack);
  fields.Operation("FeverModeFinishCallBack", &IronNuvaki_Game3_Enemy::FeverModeFinishCallBack);
}

void IronNuvaki_Game3_Enemy::OnStart() {
  // Statics keep their values from one run of the game to the next, so a game left in mid-fever
  // would otherwise carry over.
  isFever = false;
  currentFeverHitCount = 0;
  StartRoutine(&IronNuvaki_Game3_Enemy::CoGameLoop);
}

Routine IronNuvaki_Game3_Enemy::CoGameLoop() {
  MakeGauge();
  for (const Ref<Node>& image : GetNode().Get<GameGauge>()->GetAllGauge()) image->SetScale(GAUGE_SCALE);
  co_await Wait(4.25f);
  PlayNarration("narr_ironnuvaki_game3_05");
  co_await Wait(0.25f);

  Figure()->Play(EAnimation::PowerAttack).ThenLoop(EAnimation::Attack);
  SlideIn(ENEMY_START_POSX);
  // Lets the slide finish before the patrol starts moving the same node.
  co_await Wait(ENTRY_TIME);
  MoveAction(BannerHeight() + PATROL_BOTTOM, MOVE_DURING_TIME);
  RestartAttacks();
}

// Attacks

Routine IronNuvaki_Game3_Enemy::CoFireShots() {
  for (;;) {
    PlayEffect("eff_game3_gun3");
    Tween(LaunchShot(SHOT_OFFSET, 0.4f, SHOT_END_X, SHOT_TIME)).Scale(0.6f, 2);
    // A shot flies for 4 seconds, so about six (4 / 0.667) can be in the air at once.
    co_await Wait(LAISER_DELAY_TIME);
  }
}

// Slows the clip, holds it still, then releases it: 0.65 seconds at a scale of 0.3 show only about
// 0.2 seconds of it.
Routine IronNuvaki_Game3_Enemy::CoWindUp() {
  Figure()->timeScale = 0.3f;
  Figure()->Play(EAnimation::PowerAttack).ThenLoop(EAnimation::Attack);
  co_await Wait(0.65f);
  Figure()->timeScale = 0;
  co_await Wait(0.1f);
  Figure()->timeScale = 1;
  co_await Wait(0.2f);
}

void IronNuvaki_Game3_Enemy::FireMissile() {
  PlayEffect("eff_game3_gun4");
  LaunchMissile("IronNuvaki_Game3_EnemyPowerLaiser", MISSILE_OFFSET, MISSILE_TIME);
}

void IronNuvaki_Game3_Enemy::CeaseFire() {
  StopAttacks();
  // CoWindUp may be cut short while the scale is 0.3 or 0, and the next animation would then play
  // slowly or not at all.
  Figure()->timeScale = 1;
}

// Being hit

void IronNuvaki_Game3_Enemy::OnShotHit(Ref<Node> shot) {
  GetAngry();
  LaiserEffectVisible(shot);
  shot->SetActive(false);
  TakeHit(COMPLETE_HIT_COUNT);
  AddFever(FEVER_PER_HIT);
  // Last, so that the fever added by this very hit is counted.
  JudgeContact();
}

void IronNuvaki_Game3_Enemy::OnBeamHit() {
  GetAngry();
  JudgeContact();
}

void IronNuvaki_Game3_Enemy::OnBeamTick() {
  PlayEffect("narr_ironnuvaki_game3_06_01~02", 1);
  TakeHit(COMPLETE_HIT_COUNT);
  LaiserEffectVisible();
  // The fever is already on while the beam is out, so only defeat is left to test.
  if (Strength() <= 0) StartRoutine(&IronNuvaki_Game3_Enemy::CoCompleteGame);
}

// At the first hit only.
void IronNuvaki_Game3_Enemy::GetAngry() {
  // The node's name is the flag: once it is no longer "Tavo", the line isn't spoken again. A node
  // given another name in the scene would never speak it.
  if (ShownStrength() < 0.5f || GetNode().Name() != "Tavo") return;
  PlayNarration("narr_ironnuvaki_game3_07");
  GetNode().SetName("AngerTavo");
}

void IronNuvaki_Game3_Enemy::JudgeContact() {
  // Defeat is tested first, so a hit that also fills the fever ends the game instead.
  if (ShownStrength() <= 0) {
    StartRoutine(&IronNuvaki_Game3_Enemy::CoCompleteGame);
  } else if (IsFeverDue()) {
    FeverModeCallBack();
  }
}

// The fever

void IronNuvaki_Game3_Enemy::AddFever(float count) {
  // A hit adds 4 / 101, so 25 hits reach 0.99 and the 26th passes 1. The host's timer drains only
  // the bar; this count stays full until the fever's finish callback.
  currentFeverHitCount += count / COMPLETE_FEVER_COUNT;
  Tween(IronNuvaki_Game3::feverGaugeBar).Fill(currentFeverHitCount, GAUGE_TWEEN_TIME);
}

void IronNuvaki_Game3_Enemy::FeverModeCallBack() {
  PlayNarration("narr_ironnuvaki_game3_08");
  // Set before the events go out, so IsFeverDue is false from here on and the fever can't start
  // twice.
  isFever = true;
  CeaseFire();
  Figure()->Loop(EAnimation::Sturn);
  _feverModeEvent.Raise();
  _feverModeActorEvent.Raise();
}

void IronNuvaki_Game3_Enemy::FeverModeFinishCallBack() {
  // Must be cleared along with isFever: a full count without the flag would start a new fever at
  // the next hit.
  currentFeverHitCount = 0;
  isFever = false;
  Figure()->Loop(EAnimation::Attack);
  StopBeamDamage();
  RestartAttacks();
}

// The defeat

Routine IronNuvaki_Game3_Enemy::CoCompleteGame() {
  MarkDefeated();
  CeaseFire();
  SwitchOffChildren(_laiserParentTransform);
  _endGameEvent.Raise();
  _endGameActorEvent.Raise();
  co_await Wait(0.15f);

  // The routine must reach its last line, or the game would stay in slow motion.
  SetGameSpeed(SLOW_MOTION);
  StopMoving();
  ShowEffect(_explosionEffectSkeletonAnimation);
  Body()->SetEnabled(false);
  co_await Wait(0.5f);
  SetGameSpeed(1);
}
