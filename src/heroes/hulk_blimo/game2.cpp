/*
 * Moves the town past a runner who stays near one x, and hands over to the fight when the map has
 * gone far enough. CoGameLoop brings Blimo in, then waits on CoMoveBlimo, which runs JudgeLevel
 * and Scroll on each unpaused frame. CoMakeFactory runs beside it and drops objects onto the road.
 * The two meet in _addSpeed and _moveDistance, which Scroll writes and the factory reads to place
 * and time its drops.
 */
#include "heroes/hulk_blimo/game2.h"

#include "heroes/hulk_blimo/road_object.h"
#include "heroes/hulk_blimo/runner.h"
#include "heroes/shared/game_speed.h"

namespace {

constexpr float FIRST_BLIMO_XPOS = 490;
constexpr float MAP_MOVE_POWER = -350;  // the road's first speed
constexpr float MAP_SHARE = 0.25f;      // of the road's speed
constexpr float ICON_MOVE_POWER = 0.03f;
constexpr float ICON_START_X = 427;
constexpr float SPEED_PER_ICON_UNIT = 0.001f;
constexpr float SPRINT_TIME_SCALE = 1.3f;

// The map's x at each turn of the run.
constexpr float SPRINT_X = -DESIGN_SIZE.x;
// JudgeLevel passes the levels in order as the map's x falls, so these limits must keep
// descending.
constexpr float LAST_OBJECT_X = -2 * DESIGN_SIZE.x;
constexpr float SLOW_DOWN_X = -2.25f * DESIGN_SIZE.x;
constexpr float FINISH_X = -2.5f * DESIGN_SIZE.x;

constexpr Vec2 FIRST_OBJECT_POS{600, 0};
constexpr Vec2 FIRST_CREATE_POS{DESIGN_SIZE.x + 200, 500};
constexpr float MAKE_OBJECT_DELAY = 2.5f;

}  // namespace

void HulkBlimo_Game2::Describe(Fields& fields) {
  PushContest::Describe(fields);
  fields.Required("_blimoSkeletonAnimation", _blimoSkeletonAnimation);
  fields.Required("_tavoSkeletonAnimation", _tavoSkeletonAnimation);
  fields.Required("_wenziSkeletonAnimation", _wenziSkeletonAnimation);
  fields.Required("_enemyAndObstacleTransform", _enemyAndObstacleTransform);
  fields.Required("_backGroundTransform", _backGroundTransform);
  fields.Required("_loadTransform", _loadTransform);
  fields.Required("_blimoIcon", _blimoIcon);
}

void HulkBlimo_Game2::OnStart() {
  PlayMusic("music_2");
  StartRoutine(&HulkBlimo_Game2::CoGameLoop);
}

void HulkBlimo_Game2::OnUpdate() {
  if (_currentGameLevel == EGameLevel::Run) PushContest::OnUpdate();
}

// The run

Routine HulkBlimo_Game2::CoGameLoop() {
  _blimoSkeletonAnimation->Loop(EGiantAnimation::Run);
  Tween(Blimo()).MoveX(FIRST_BLIMO_XPOS, 2);
  StartRoutine(&HulkBlimo_Game2::CoMakeFactory);
  co_await Wait(1);

  // The steps are bound to one playing of the clip, so the run is looped again here to get a
  // playing to listen to.
  Blimo().Get<HulkBlimo>()->SoundFootSteps(_blimoSkeletonAnimation->Loop(EGiantAnimation::Run));
  co_await Wait(1);

  PlayNarration("narr_hulkblimo_game2_01");
  UnlockTouch();
  _currentGameLevel = EGameLevel::Run;
  co_await CoMoveBlimo();
  BeginFight();
}

Routine HulkBlimo_Game2::CoMoveBlimo() {
  while (_backGroundTransform->X() > FINISH_X) {
    if (!IsGamePaused()) {
      JudgeLevel();
      Scroll();
    }
    co_await NextFrame();
  }
  // The icon goes with its bar, so Scroll must not run after this.
  _blimoIcon->Parent()->Destroy();
}

void HulkBlimo_Game2::JudgeLevel() {
  // Moves on one level at most once, since the level it starts from is then gone. The checks below
  // run in level order, so a long frame that crosses two limits still takes both steps.
  const auto advances = [this](EGameLevel from, float mapX, EGameLevel to) {
    const bool isDue = _currentGameLevel == from && _backGroundTransform->X() <= mapX;
    if (isDue) _currentGameLevel = to;
    return isDue;
  };

  if (advances(EGameLevel::Run, SPRINT_X, EGameLevel::HalfMap)) {
    Tweens::Value(this, Time::Scale(), SPRINT_TIME_SCALE, 1, SetGameSpeed);
  }
  if (advances(EGameLevel::HalfMap, LAST_OBJECT_X, EGameLevel::FinishLoadMap)) {
    StopRoutine(&HulkBlimo_Game2::CoMakeFactory);
    StartRoutine(&HulkBlimo_Game2::CoPlayFinishNarr);
  }
  if (advances(EGameLevel::FinishLoadMap, SLOW_DOWN_X, EGameLevel::TavoAndWenziMap)) {
    SetGameSpeed(1);
    // Touch stays locked until BeginFight unlocks it.
    LockTouch();
  }
}

void HulkBlimo_Game2::Scroll() {
  const float step = MAP_MOVE_POWER * Time::Delta();
  // The icon feeds the speed and the speed moves the icon, so the run keeps accelerating: 100
  // units past its start give 1.1.
  _addSpeed = (_blimoIcon->X() - ICON_START_X) * SPEED_PER_ICON_UNIT + 1;
  _moveDistance += step;
  _backGroundTransform->Translate({step * _addSpeed * MAP_SHARE, 0});
  _loadTransform->Translate({step * _addSpeed, 0});
  _blimoIcon->Translate({-step * _addSpeed * ICON_MOVE_POWER, 0});
}

Routine HulkBlimo_Game2::CoMakeFactory() {
  PutOnRoad(0, FIRST_OBJECT_POS);
  co_await Wait(2);
  for (int count = 1;; ++count) {
    const float lead = _addSpeed * 1000 - 100;  // a faster road needs more room for the drop
    // _moveDistance is negative, so subtracting it moves the drop point forward along a road that
    // has slid back. The lead is 900 at _addSpeed 1 and 1100 at 1.2.
    PutOnRoad(count, FIRST_CREATE_POS + Vec2(lead - _moveDistance, 0));
    // Drops come closer together as the road speeds up: 1.95 s apart at _addSpeed 1, 1.75 s at
    // 1.2.
    co_await Wait(MAKE_OBJECT_DELAY - _addSpeed + 0.45f);
  }
}

void HulkBlimo_Game2::PutOnRoad(int count, Vec2 position) {
  // With three originals, counts 0 to 3 pick children 0, 1, 2 and 0. There must be at least one
  // child, or the remainder divides by zero.
  const Ref<Node> original = _enemyAndObstacleTransform->Child(count % _enemyAndObstacleTransform->ChildCount());
  const Ref<Node> object = original->Clone(_loadTransform);
  object->SetPosition(position);
  object->SetActive(true);
  StartRoutine(CoEnemyAction(object));
}

Routine HulkBlimo_Game2::CoPlayFinishNarr() {
  co_await NextFrame();
  co_await Narrate("narr_hulkblimo_game2_06");
  PlayNarration("narr_hulkblimo_game2_05");
}
