/*
 * Opens the river ride: it starts the music and the waves, then releases touch and speaks the
 * instructions after a short pause.
 */
#include "heroes/sherlock_gumo/game2.h"

#include "toolkit/actions/loop_image_action.h"

void SherlockGumo_Game2::Describe(Fields& fields) {
  MiniGame::Describe(fields);
  fields.Required("_waveEffectParentTransform", _waveEffectParentTransform);
}

void SherlockGumo_Game2::OnStart() {
  PlayMusic("music_7");
  PlayMusic("eff_game2_junglebackground");
  StartRoutine(&SherlockGumo_Game2::CoGameLoop);
}

Routine SherlockGumo_Game2::CoGameLoop() {
  // The boat does not steer while touch is locked, so it waits out the opening.
  LockTouch();
  for (const Ref<Node>& wave : _waveEffectParentTransform->Children()) wave->Get<LoopImageAction>()->StartAction();
  co_await Wait(1.5f);

  UnlockTouch();
  PlayNarration("narr_sherlockgumo_game2_01");
}
