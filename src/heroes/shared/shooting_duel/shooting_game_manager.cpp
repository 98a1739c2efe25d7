/*
 * Brings in the enemies and the super items from separate routines, which start one frame after
 * the manager. In OneOnOne each reported defeat moves _currentEnemyNum on until the list is used
 * up and _completeEvent is raised. A super mode suspends the making of items, and CSuperModeTimer
 * resumes it and tells both sides that the mode is over.
 */
#include "heroes/shared/shooting_duel/shooting_game_manager.h"

#include "core/layout.h"
#include "core/touch.h"
#include "heroes/shared/props.h"
#include "toolkit/actions/loop_image_action.h"

namespace {

constexpr float ENEMY_APPEAR_TIME = 1;
constexpr float SUPER_ITEM_START_X = DESIGN_SIZE.x * 1.25f;
// Relative to the start: on a width of 1000 an item goes from 1250 to -250, a quarter of the width
// beyond either edge.
constexpr float SUPER_ITEM_TRAVEL = DESIGN_SIZE.x * -1.5f;

}  // namespace

void ShootingGameManager::Describe(Fields& fields) {
  fields.Required("_backGroundTransform", _backGroundTransform);
  fields.Required("_enemys", _enemys);
  fields.Optional("_appearKind", _appearKind);
  fields.Optional("_appearDelay", _appearDelay);
  fields.Required("_superItem", _superItem);
  fields.Required("_superItemMopeTime", _superItemMopeTime);
  fields.Required("_superItemMakeDelayTime", _superItemMakeDelayTime);
  fields.Required("_superModeTime", _superModeTime);
  fields.Optional("_superModeBackgroundTransform", _superModeBackgroundTransform);
  fields.Optional("_superModeActorFinishEvent", _superModeActorFinishEvent);
  fields.Optional("_superModeEnemyFinishEvent", _superModeEnemyFinishEvent);
  fields.Optional("_completeEvent", _completeEvent);
  fields.Operation("SuperModeCallBack", &ShootingGameManager::SuperModeCallBack);
  fields.Operation("EnemyDeadCallBack", &ShootingGameManager::EnemyDeadCallBack);
}

void ShootingGameManager::OnStart() { StartRoutine(CGameLoop()); }

Routine ShootingGameManager::CGameLoop() {
  co_await NextFrame();
  UnlockTouch();
  StartRoutine(CEnemyAppearSetting());
  StartRoutine(&ShootingGameManager::CSuperItemFactory);
}

// Enemies

Routine ShootingGameManager::CEnemyAppearSetting() {
  co_await Wait(ENEMY_APPEAR_TIME);
  if (_appearKind == EAppearKind::OneOnMany) {
    StartRoutine(CEnemyMakeFactory());
  } else {
    // The list must not be empty, or at() throws.
    _enemys.at(_currentEnemyNum)->SetActive(true);
  }
}

Routine ShootingGameManager::CEnemyMakeFactory() {
  for (;;) {
    // The listed enemies serve as templates and stay switched off; the copies join them under the
    // parent of the first.
    Random::Pick(_enemys)->Clone(_enemys.at(0)->Parent())->SetActive(true);
    co_await Wait(_appearDelay);
  }
}

void ShootingGameManager::EnemyDeadCallBack() {
  // OneOnMany has no last enemy, so it never raises _completeEvent.
  if (_appearKind != EAppearKind::OneOnOne) return;
  // With three enemies the index goes 0, 1, 2, and the third defeat completes the duel.
  if (_currentEnemyNum + 1 < std::ssize(_enemys)) {
    ++_currentEnemyNum;
    StartRoutine(CEnemyAppearSetting());
  } else {
    _completeEvent.Raise();
  }
}

// The super mode

Routine ShootingGameManager::CSuperItemFactory() {
  for (;;) {
    // The wait comes first, so a full delay also passes between the end of a super mode and the
    // next item.
    co_await Wait(_superItemMakeDelayTime);
    const Ref<Node> item = _superItem->Clone(_backGroundTransform);
    const float y = Random::Range(SUPER_ITEM_YPOS_PADDING, DESIGN_SIZE.y - SUPER_ITEM_YPOS_PADDING);
    item->SetPosition({SUPER_ITEM_START_X, y});
    item->SetActive(true);
    Tween(item).MoveX(SUPER_ITEM_TRAVEL, _superItemMopeTime).Relative().OnComplete(item, [item] {
      item->SetActive(false);
    });
  }
}

void ShootingGameManager::SuperModeCallBack() {
  // Ends only the making of new items; those already under way have their own tweens.
  StopRoutine(&ShootingGameManager::CSuperItemFactory);
  if (_superModeBackgroundTransform) {
    _superModeBackgroundTransform->Child(0)->SetActive(true);
    _superModeBackgroundTransform->Get<LoopImageAction>()->StartAction();
  }
  StartRoutine(CSuperModeTimer());
}

Routine ShootingGameManager::CSuperModeTimer() {
  co_await Wait(_superModeTime);
  StartRoutine(&ShootingGameManager::CSuperItemFactory);
  if (_superModeBackgroundTransform) {
    // The loop stops before its pictures are switched off, so that it cannot show one again.
    _superModeBackgroundTransform->Get<LoopImageAction>()->LoopStop();
    SwitchOffChildren(_superModeBackgroundTransform);
  }
  _superModeActorFinishEvent.Raise();
  _superModeEnemyFinishEvent.Raise();
}
