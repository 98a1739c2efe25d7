/*
 * Silences a game and then passes control on, either by raising an event or by swapping two nodes.
 */
#include "heroes/shared/game_finish.h"

#include "core/sound_cues.h"
#include "shell/hero_scene/game_manager.h"
#include "toolkit/effects/transition_image_action.h"

namespace {

constexpr float IRIS_TIME = 1;

void SoundTheEnd(SoundController& sound) {
  StopMusic();
  sound.StopAllEffectLoopWithInterval();
  PlayEffect("eff_turntoscreen");
}

}  // namespace

void EndGame(Ref<SoundController> sound) {
  SoundTheEnd(*sound);
  GameManager::GameEndCallBackEvent.Raise();
}

Routine CoHandOver(Ref<SoundController> sound, Ref<Node> game, Ref<Node> nextGame, Vec2 irisCenter) {
  SoundTheEnd(*sound);
  PlayCircleTransition(game->Parent(), irisCenter, IRIS_TIME);
  // Waits as long as the transition was given, one second, before either node changes state.
  co_await Wait(IRIS_TIME);
  game->SetActive(false);
  nextGame->SetActive(true);
}
