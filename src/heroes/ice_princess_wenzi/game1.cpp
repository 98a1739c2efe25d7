/*
 * Runs the game around the fires: the entrance, the reminders, the cheers and the ending. Touch is
 * locked from the start until Wenzi has walked in, 4 s later. After that the game is driven from
 * outside, through the two operations that Describe registers by name. _isGameComplete and _cheer
 * keep a late touch or an unfinished cheer from disturbing the ending.
 */
#include "heroes/ice_princess_wenzi/game1.h"

#include "heroes/ice_princess_wenzi/figures.h"

using namespace IceFigures;

namespace {

constexpr Reminder REMINDER{"narr_iceprincesswenzi_game1_02"};
constexpr Reminder FRIENDS_CALL{"narr_iceprincesswenzi_game1_03", 3, 0};
constexpr float WENZI_X = 325;
constexpr float WALK_TIME = 2.5f;

}  // namespace

void IcePrincessWenzi_Game1::Describe(Fields& fields) {
  MiniGame::Describe(fields);
  fields.Required("_wenziAnimation", _wenziAnimation);
  fields.Required("_blimoAnimation", _blimoAnimation);
  fields.Required("_nuvakiAnimation", _nuvakiAnimation);
  fields.Required("_fullParticleSkeleton", _fullParticleSkeleton);
  fields.Optional("_objectByHeightOfBannerTransforms", _objectByHeightOfBannerTransforms);
  fields.Operation("CompleteAction", &IcePrincessWenzi_Game1::CompleteAction);
  fields.Operation("CompleteGameCallBack", &IcePrincessWenzi_Game1::CompleteGameCallBack);
}

void IcePrincessWenzi_Game1::OnStart() {
  PlayMusic("music_7");
  HideCelebration(_fullParticleSkeleton);
  StartRoutine(&IcePrincessWenzi_Game1::CoGameLoop);
}

void IcePrincessWenzi_Game1::OnUpdate() {
  // Without this, a finger lifted during the ending would postpone the reminder that
  // CoCompleteGame has stopped, and so could bring it back.
  if (_isGameComplete) return;
  if (TouchBegan()) REMINDER.Stop(_soundController);
  if (Input::PointerWentUp()) REMINDER.Postpone(_soundController);
}

Routine IcePrincessWenzi_Game1::CoGameLoop() {
  LockTouch();
  LiftAboveBanner(_objectByHeightOfBannerTransforms);
  co_await Wait(ENTRANCE_DELAY);

  _soundController->PlayEffectLoopWithInterval("eff_game1_burn", 0, 0);
  PlayNarration("narr_iceprincesswenzi_game1_01");
  REMINDER.Start(_soundController);
  FRIENDS_CALL.Start(_soundController);
  co_await CoWalkIn(_wenziAnimation, WENZI_X, WALK_TIME);
  UnlockTouch();
}

void IcePrincessWenzi_Game1::CompleteAction() {
  // A second fire may go out during the first cheer. If it does so 0.6 s in, the old cheer would
  // unlock touch at 1 s, although the new one should hold it until 1.6 s.
  _cheer.Stop();
  _cheer = StartRoutine(CoCheer(_wenziAnimation, _blimoAnimation, _nuvakiAnimation));
}

void IcePrincessWenzi_Game1::CompleteGameCallBack() {
  _isGameComplete = true;
  _cheer.Stop();  // the last two fires may go out together, and its end would unlock the ending
  StartRoutine(&IcePrincessWenzi_Game1::CoCompleteGame);
}

Routine IcePrincessWenzi_Game1::CoCompleteGame() {
  REMINDER.Stop(_soundController);
  _soundController->StopAllEffectLoopWithInterval();
  // A cheer cut short may have left touch locked or not, so the lock is taken here in either case.
  LockTouch();
  co_await Wait(0.5f);

  _blimoAnimation->Loop(EFriendAnimation::Cheer);
  _nuvakiAnimation->Loop(EFriendAnimation::Cheer);
  _wenziAnimation->Loop(EAnimation::Happy);
  PlayEffect("eff_game1_end");
  ShowCelebration(_fullParticleSkeleton);
  co_await Wait(2);
  EndGame();
}
