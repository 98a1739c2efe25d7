/*
 * Frames the map puzzle: it opens with touch locked, switches the stickers on, cheers at a
 * placement and ends the game after the finale. The puzzle itself reports progress through the two
 * operations registered in Describe.
 */
#include "heroes/sherlock_gumo/game1.h"

#include "heroes/sherlock_gumo/celebration.h"

void SherlockGumo_Game1::Describe(Fields& fields) {
  MiniGame::Describe(fields);
  fields.Required("_stickerObjs", _stickerObjs);
  fields.Required("_gumoSkeletonAnimation", _gumoSkeletonAnimation);
  fields.Required("_blimoSkeletonAnimation", _blimoSkeletonAnimation);
  fields.Required("_completeGameEffectAnimation", _completeGameEffectAnimation);
  fields.Operation("SuccessCallBack", &SherlockGumo_Game1::SuccessCallBack);
  fields.Operation("CompleteGameCallBack", &SherlockGumo_Game1::CompleteGameCallBack);
}

void SherlockGumo_Game1::OnStart() { StartRoutine(&SherlockGumo_Game1::CoGameLoop); }

Routine SherlockGumo_Game1::CoGameLoop() {
  LockTouch();
  PlayMusic("music_12");
  co_await Wait(1.5f);

  PlayNarration("narr_sherlockgumo_game1_01");
  // Switched on only after the opening pause, because the sticker board starts its own loop when
  // it is enabled.
  _stickerObjs->SetActive(true);
  UnlockTouch();
}

void SherlockGumo_Game1::SuccessCallBack() {
  PlayEffect("eff_jump");
  PlayEffect("eff_gumo_yeah1~2", 1);
  PlayEffect("eff_blimo_joy_01~02", 1);
  _gumoSkeletonAnimation->Play(EAnimation::Cheer).ThenLoop(EAnimation::Idle);
  _blimoSkeletonAnimation->Play(EAnimation::Cheer).ThenLoop(EAnimation::Idle);
}

void SherlockGumo_Game1::CompleteGameCallBack() { StartRoutine(&SherlockGumo_Game1::CoCompleteGame); }

Routine SherlockGumo_Game1::CoCompleteGame() {
  PlayEffect("eff_game1_mapsuccess");
  // The last piece also sets off SuccessCallBack's single cheer; after this second the endless
  // cheer takes over from it.
  co_await Wait(1);

  _gumoSkeletonAnimation->Loop(EAnimation::Cheer);
  _blimoSkeletonAnimation->Loop(EAnimation::Cheer);
  Celebrate(_completeGameEffectAnimation);
  // Leaves three seconds for the confetti before the game ends.
  co_await Wait(3);

  EndGame();
}
