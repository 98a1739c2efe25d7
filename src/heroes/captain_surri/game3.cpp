/*
 * Leads Surri through the duels, one enemy child at a time. CoNextStep switches on the child at
 * _currentGameStep; when an enemy's defeat reaches EnemyDeadCallBack, CoEnemyDeadCallBack cuts the
 * beam, advances the index and either lets Surri cheer and calls CoNextStep again or finishes in
 * CoCompleteGame.
 */
#include "heroes/captain_surri/game3.h"

#include "heroes/captain_surri/scenery.h"
#include "heroes/shared/game_speed.h"

namespace {

constexpr UserInputGestureAction::Area SUCCESS_COLLECT_AREA_POS{100, 750, 100, 620};
constexpr float SCENERY_RISE = 25;
constexpr float SLOW_MOTION = 0.25f;

}  // namespace

void CaptainSurri_Game3::Describe(Fields& fields) {
  MiniGame::Describe(fields);
  fields.Required("_surriSkeletonAnimation", _surriSkeletonAnimation);
  fields.Required("_enemyParentTransform", _enemyParentTransform);
  fields.Required("_backGroundEtcObjs", _backGroundEtcObjs);
  fields.Required("_starParentTransform", _starParentTransform);
  fields.Operation("EnemyDeadCallBack", &CaptainSurri_Game3::EnemyDeadCallBack);
}

void CaptainSurri_Game3::OnStart() {
  PlayMusic("music_7");
  StartRoutine(&CaptainSurri_Game3::CoGameLoop);
}

Routine CaptainSurri_Game3::CoGameLoop() {
  StartRoutine(CoStarBlingAction(_starParentTransform));
  for (const Ref<Node>& piece : _backGroundEtcObjs) StartRoutine(CoScaleLoopObject(piece, SCENERY_RISE));
  LockTouch();
  Surri()->Drag()->SetSuccessCollectArea(SUCCESS_COLLECT_AREA_POS);
  StartRoutine(&CaptainSurri_Game3::CoNextStep);
  co_await Wait(1.5f);

  PlayNarration("narr_captainsurri_game3_01");
  // Touch opens 3 s after the start, which is as long as the actor's CoStartAction waits and
  // slides her in (1.5 + 1.5).
  co_await Wait(1.5f);
  UnlockTouch();
}

Routine CaptainSurri_Game3::CoNextStep() {
  // Index 4 is the king, who is announced 1.5 s before he appears.
  if (_currentGameStep == ENEMY_COMPLETE_COUNT - 1) PlayNarration("narr_captainsurri_game3_13");
  co_await Wait(1.5f);
  _enemyParentTransform->Child(_currentGameStep)->SetActive(true);
}

Routine CaptainSurri_Game3::CoEnemyDeadCallBack() {
  Surri()->CutBeam();
  // The fifth defeat makes this 5, so no sixth child is asked for.
  if (++_currentGameStep == ENEMY_COMPLETE_COUNT) {
    co_await CoCompleteGame();
    co_return;
  }
  Surri()->EnemyDeadAction();
  co_await Wait(1);
  StartRoutine(&CaptainSurri_Game3::CoNextStep);
}

Routine CaptainSurri_Game3::CoCompleteGame() {
  LockTouch();
  Surri()->EndGame();
  SetGameSpeed(SLOW_MOTION);
  co_await Wait(0.55f);
  // Must be put back here, or the joy and the end of the game would run in slow motion too.
  SetGameSpeed(1);
  co_await Wait(1);

  PlayEffect("eff_surri_joy_01");
  co_await Wait(2);
  EndGame();
}
