/*
 * Runs one opponent from its entry to its defeat. OnEnable slides it in and starts its patrol and
 * attacks, for which CoFireShots, CoWindUp and FireMissile supply the moves. OnShotHit and
 * OnBeamTick both take strength through TakeHit and end in EnemyDead when none is left; only shots
 * shake super items loose. EnemyDead shuts everything down and raises the event that reports the
 * defeat.
 */
#include "heroes/captain_surri/game3_enemy.h"

#include "core/sound_cues.h"
#include "heroes/captain_surri/game3_voices.h"
#include "heroes/shared/props.h"

namespace {

constexpr Vec2 LEFT_ARM{-100, -60};
constexpr Vec2 RIGHT_ARM{10, -60};
constexpr float ITEM_MARGIN = 200;  // beyond each edge of the screen
constexpr float ITEM_FLIGHT_TIME = 3;
constexpr int ITEMS_OF_A_BOASTER = 2;  // an enemy with this many stops showing off once it has arrived

}  // namespace

void CaptainSurri_Game3_Enemy::Describe(Fields& fields) {
  DuelEnemy::Describe(fields);
  fields.Required("_moveDuringTime", _moveDuringTime);
  fields.Required("_laiserDelayTime", _laiserDelayTime);
  fields.Required("_laiserTime", _laiserTime);
  fields.Required("_completeHitCount", _completeHitCount);
  fields.Required("_superItemCount", _superItemCount);
  fields.Required("_explosionEffect", _explosionEffect);
  fields.Required("_soundController", _soundController);
  fields.Optional("_enemyDeadCallBackEvent", _enemyDeadCallBackEvent);
}

void CaptainSurri_Game3_Enemy::OnEnable() {
  MakeGauge();
  SlideIn(ENEMY_START_POSX).OnComplete(this, [this] {
    if (_superItemCount == ITEMS_OF_A_BOASTER) Figure()->Loop(EEnemyAnimation::Idle);
  });
  // Patrol and attacks begin at once, while the enemy is still sliding in.
  MoveAction(ENEMY_BOUNDARY_HEIGHT, _moveDuringTime);
  RestartAttacks();
}

// Attacks

Routine CaptainSurri_Game3_Enemy::CoFireShots() {
  for (;;) {
    co_await Wait(_laiserDelayTime);
    PlayEffect("eff_game3_gun2");
    const auto arm = static_cast<EAttackArm>(Random::Range(0, static_cast<int>(EAttackArm::Size)));
    if (arm != EAttackArm::Right) LaunchShot(LEFT_ARM, 1, SHOT_END_X, _laiserTime);
    // For a pair this is 10 - (-100) = 110. The right shot starts 110 further along and also ends
    // 110 further along, so with equal flight times both move at the same speed. A lone right shot
    // ends at SHOT_END_X.
    const float lag = arm == EAttackArm::All ? RIGHT_ARM.x - LEFT_ARM.x : 0;  // a pair keeps its spacing
    if (arm != EAttackArm::Left) LaunchShot(RIGHT_ARM, 1, SHOT_END_X + lag, _laiserTime);
  }
}

Routine CaptainSurri_Game3_Enemy::CoWindUp() {
  Figure()->Reset();
  Tween(this).ScaleY(0.8f, 0.25f).With(Ease::Flash);
  co_await Wait(0.5f);
  co_await Tween(this).ScaleY(1.2f, 0.2f).With(Ease::InCubic);
  Figure()->Loop(EEnemyAnimation::Idle);
  // Not awaited: the routine is over after 0.7 s (0.5 + 0.2), while the body still settles back to
  // its normal height.
  Tween(this).ScaleY(1, 0.25f);
}

void CaptainSurri_Game3_Enemy::FireMissile() {
  if (IsInBeam()) return;
  PlayEffect("eff_game3_gun3");
  LaunchMissile("CaptainSurri_EnemyMissile" + GetNode().Name(), LEFT_ARM, _laiserTime);
}

// Damage

void CaptainSurri_Game3_Enemy::OnShotHit(Ref<Node> shot) {
  PlayEffect(EnemyVoices::Of(GetNode().Name()).hurt, 1);
  TakeHit(_completeHitCount);
  // One item at a time. An enemy with two drops the first at the first shot that leaves it at 0.65
  // or less, and the second at a shot that lands after the first item's flight has ended.
  if (ShownStrength() <= SUPER_ITEM_STRENGTH && _superItemCount > 0 && !_isSurriSuperItem) DropSuperItem();
  LaiserEffectVisible(shot);
  shot->SetActive(false);
  if (Strength() <= 0) EnemyDead();
}

void CaptainSurri_Game3_Enemy::OnBeamHit() {
  PlayEffect(EnemyVoices::Of(GetNode().Name()).hurt, 1);
  PlayEffect("narr_captainsurri_game3_15", 1);
  StopShots();
}

void CaptainSurri_Game3_Enemy::OnBeamTick() {
  StopShots();
  // Asked first, so that a tick does not start the loop over while it is already playing.
  if (!Figure()->IsPlaying(EEnemyAnimation::Attacked)) Figure()->Loop(EEnemyAnimation::Attacked);
  TakeHit(_completeHitCount);
  LaiserEffectVisible();
  if (Strength() <= 0) EnemyDead();
}

void CaptainSurri_Game3_Enemy::OnBeamLeft() {
  Figure()->Loop(EEnemyAnimation::Idle);
  RestartAttacks();
}

void CaptainSurri_Game3_Enemy::DropSuperItem() {
  _isSurriSuperItem = true;
  --_superItemCount;
  _soundController->PlayEffectLoopWithInterval("eff_game1_goldencoin", 0, 0);
  const float y = Random::Range(ENEMY_BOUNDARY_HEIGHT, DESIGN_SIZE.y - ENEMY_BOUNDARY_HEIGHT);
  // Starts and ends 200 outside the screen, so it neither pops up nor vanishes in view. Its parent
  // is the one that holds the enemy's shots, which is why EnemyDead clears it away with them.
  const Ref<Node> item = MakeProp("CaptainSurri3_SuperItem", _laiserParentTransform, {DESIGN_SIZE.x + ITEM_MARGIN, y});

  // The callback is the item's own, since a defeat destroys it in flight.
  Tween(item).MoveX(-ITEM_MARGIN, ITEM_FLIGHT_TIME).OnComplete(item, [this, item] {
    item->SetActive(false);
    _isSurriSuperItem = false;
    _soundController->StopAllEffectLoopWithInterval();
  });
}

// The defeat

void CaptainSurri_Game3_Enemy::EnemyDead() {
  const std::string_view voice = EnemyVoices::Of(GetNode().Name()).defeated;
  if (!voice.empty()) PlayEffect(voice, 1);
  MarkDefeated();
  for (const Ref<Node>& fired : _laiserParentTransform->Children()) fired->Destroy();
  // Keeps further shots from striking an enemy that is already defeated.
  Body()->SetEnabled(false);
  StopAttacks();
  StopMoving();
  StartRoutine(&CaptainSurri_Game3_Enemy::CoDeadAction);
  // An item destroyed in flight never completes its tween, so its looping sound has to be ended
  // here.
  _soundController->StopAllEffectLoopWithInterval();
  // Raised at once, while CoDeadAction still waits its second before the explosion.
  _enemyDeadCallBackEvent.Raise();
}

Routine CaptainSurri_Game3_Enemy::CoDeadAction() {
  PlayEffect(EnemyVoices::Of(GetNode().Name()).explosion);
  Figure()->Loop(EEnemyAnimation::Dead);
  co_await Wait(1);

  PlayEffect("eff_game2_explisions3");
  ShowEffect(_explosionEffect);
  // Comes last, as the routine runs on the very node it switches off.
  GetNode().SetActive(false);
}
