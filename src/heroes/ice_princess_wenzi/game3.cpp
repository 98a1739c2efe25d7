/*
 * Frames the fight with the giant: it brings both figures in, provides the gauge and plays the
 * ending. The freezing itself happens in IcePrincessWenzi_Game3_Aim, which fills the shared
 * gaugeBar. Touch is locked during the entrance and again at the end, and the spoken reminder
 * follows the finger in between.
 */
#include "heroes/ice_princess_wenzi/game3.h"

#include "heroes/ice_princess_wenzi/figures.h"
#include "toolkit/widgets/game_gauge.h"

using namespace IceFigures;

namespace {

constexpr Reminder REMINDER{"narr_iceprincesswenzi_game3_02"};
// The first entry has REMINDER's key but numbers of its own. OnUpdate handles only REMINDER; the
// other two loops are left running until CoCompleteGame stops all loops.
constexpr Reminder OPENING_LOOPS[] = {
    {REMINDER.key, 10, 9}, {"narr_iceprincesswenzi_game3_03", 13, 3}, {"narr_iceprincesswenzi_game3_04", 10, 7}};
constexpr Vec2 GAUGE_ICON_POSITION{906, 635};
constexpr float WENZI_X = 260;
constexpr float GIANT_WALK = -600;
constexpr float WALK_TIME = 3;

}  // namespace

void IcePrincessWenzi_Game3::Describe(Fields& fields) {
  MiniGame::Describe(fields);
  fields.Required("_wenziSkeletonAnimation", _wenziSkeletonAnimation);
  fields.Required("_nuvakiSkeletonAnimation", _nuvakiSkeletonAnimation);
  fields.Required("_blimoSkeletonAnimation", _blimoSkeletonAnimation);
  fields.Required("_fullParticleSkeletonAnimation", _fullParticleSkeletonAnimation);
  fields.Required("_stickerGameObj", _stickerGameObj);
  fields.Required("_enemySkeletonAnimation", _enemySkeletonAnimation);
  fields.Operation("CompleteStepCallBack", &IcePrincessWenzi_Game3::CompleteStepCallBack);
  fields.Operation("CompleteGameCallBack", &IcePrincessWenzi_Game3::CompleteGameCallBack);
}

void IcePrincessWenzi_Game3::OnStart() {
  PlayMusic("music_1");
  StartRoutine(&IcePrincessWenzi_Game3::CoGameLoop);
}

void IcePrincessWenzi_Game3::OnUpdate() {
  if (TouchBegan()) REMINDER.Stop(_soundController);
  // The lock check keeps a finger lifted after the end from starting the reminder again, once
  // CoCompleteGame has stopped the loops.
  if (Input::PointerWentUp() && !IsTouchLocked()) REMINDER.Start(_soundController);
}

Routine IcePrincessWenzi_Game3::CoGameLoop() {
  LockTouch();
  HideCelebration(_fullParticleSkeletonAnimation);
  const Ref<GameGauge> gauge = GetNode().Get<GameGauge>();
  // Has to be set before the beam can reach the marker, which dereferences it at each contact
  // step. Touch is still locked here.
  gaugeBar = gauge->MakeAndInGaugeImageReturn();
  gauge->GetGaugeIcon()->SetPosition(GAUGE_ICON_POSITION);
  co_await Wait(ENTRANCE_DELAY);

  PlayNarration("narr_iceprincesswenzi_game3_01");
  for (const Reminder& loop : OPENING_LOOPS) loop.Start(_soundController);
  LoopGiant(_enemySkeletonAnimation, EGiantAnimation::Walk);
  // The giant walks by a distance and Wenzi to a fixed x, both in WALK_TIME, so awaiting her walk
  // covers his too and he can go to Idle right after it.
  Tween(_enemySkeletonAnimation).MoveX(GIANT_WALK, WALK_TIME).Relative();
  co_await CoWalkIn(_wenziSkeletonAnimation, WENZI_X, WALK_TIME);
  LoopGiant(_enemySkeletonAnimation, EGiantAnimation::Idle);
  UnlockTouch();
}

void IcePrincessWenzi_Game3::CompleteStepCallBack() {
  StartRoutine(CoCheer(_wenziSkeletonAnimation, _blimoSkeletonAnimation, _nuvakiSkeletonAnimation));
}

void IcePrincessWenzi_Game3::CompleteGameCallBack() { StartRoutine(&IcePrincessWenzi_Game3::CoCompleteGame); }

Routine IcePrincessWenzi_Game3::CoCompleteGame() {
  _soundController->StopAllEffectLoopWithInterval();
  PlayNarration("narr_iceprincesswenzi_game3_07");
  PlayEffect("eff_game3_end");
  LockTouch();
  // He may still be in the Walk loop that the beam's contact started, so that is cleared before he
  // freezes.
  _enemySkeletonAnimation->Reset();
  _enemySkeletonAnimation->Play(EGiantAnimation::Freeze).ThenLoop(EGiantAnimation::Frozen);
  GetNode().Get<GameGauge>()->GaugeDestroy(true);
  co_await Wait(1);

  _blimoSkeletonAnimation->Loop(EFriendAnimation::Cheer);
  _nuvakiSkeletonAnimation->Loop(EFriendAnimation::Cheer);
  ShowCelebration(_fullParticleSkeletonAnimation);
  _wenziSkeletonAnimation->Loop(EAnimation::Happy);
  co_await Wait(2);
  HandOver(_stickerGameObj);
}
