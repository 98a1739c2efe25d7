/*
 * Gives a scene a simpler way to the shared SoundManager: calls by key are passed on, for music
 * and narration after a stop of their channel. Repeating effects and ordered sequences run as
 * routines on this component. The handle of each repeating effect is kept under its key, so that
 * StopLoop can end it.
 */
#include "modules/sound/sound_controller.h"

#include "engine/scene/fields.h"

namespace Dravo::Module::Sound {

void SoundController::Describe(Fields& fields) { fields.Required("soundSourceDatas", soundSourceDatas); }

void SoundController::Init() { SoundManager::Instance().InitSoundSourceData(soundSourceDatas); }

void SoundController::PlayBGMByKey(std::string_view soundKey, Callback<> cbEnded, bool isFadeVolume) {
  SoundManager::Instance().StopAllBgm();
  SoundManager::Instance().PlayBGMByKey(soundKey, std::move(cbEnded), isFadeVolume);
}

Ref<SourceData> SoundController::PlayNarrationByKey(std::string_view soundKey, Callback<> cbEnded) {
  SoundManager::Instance().StopAllNarr();
  return SoundManager::Instance().PlayNarrationByKey(soundKey, std::move(cbEnded));
}

Ref<SourceData> SoundController::PlayEffectByKey(std::string_view soundKey, int allowOverlapCount, Callback<> cbEnded) {
  return SoundManager::Instance().PlayEffectByKey(soundKey, allowOverlapCount, std::move(cbEnded));
}

void SoundController::PlayEffectLoopWithInterval(std::string_view key, float interval, float prevInterval) {
  // A second call for a key that is already listed changes nothing, its intervals included.
  if (_loopEffectDict.contains(key)) return;
  _loopEffectDict.emplace(key, StartRoutine(CEffectLoop(std::string(key), interval, prevInterval)));
}

Routine SoundController::CEffectLoop(std::string key, float interval, float prevInterval) {
  co_await Wait(prevInterval);
  // With a 2 second sound, interval 5 and prevInterval 3, the sound starts at about 3, 10 and 17
  // seconds. The loop ends when the effect cannot be started.
  for (Ref<SourceData> sound = PlayEffectByKey(key); sound; sound = PlayEffectByKey(key)) {
    co_await Wait(sound->length + interval);
  }
}

void SoundController::StopLoop(std::string_view key) {
  const auto loop = _loopEffectDict.find(key);
  if (loop == _loopEffectDict.end()) return;
  loop->second.Stop();
  SoundManager::Instance().StopEffect(key);
  // This comes last, because StopAllEffectLoopWithInterval passes a view of the entry's own key,
  // which the erase makes invalid.
  _loopEffectDict.erase(loop);
}

void SoundController::StopAllEffectLoopWithInterval() {
  while (!_loopEffectDict.empty()) StopLoop(_loopEffectDict.begin()->first);
}

RoutineHandle SoundController::PlayNarrInOrder(float interval, float delay, Callback<> onEndCallback,
                                               std::vector<std::string> keys) {
  return StartRoutine(CPlayNarrInOrder(interval, delay, std::move(onEndCallback), std::move(keys)));
}

Routine SoundController::CPlayNarrInOrder(float interval, float delay, Callback<> onEndCallback,
                                          std::vector<std::string> keys) {
  co_await Wait(delay);
  for (const std::string& key : keys) {
    const Ref<SourceData> sound = PlayEffectByKey(key);
    // A key that gives no sound ends the sequence, and onEndCallback does not run.
    if (!sound) co_return;
    if (key != keys.back()) co_await Wait(sound->length + interval);
  }
  // An empty list gets here after the delay alone. With delay 1, interval 0.5 and two different
  // sounds of 2 and 3 seconds, the second starts at 3.5 and this runs at once.
  onEndCallback();
}

void SoundController::StopAllEffect() { SoundManager::Instance().StopAllEffect(); }

void SoundController::StopAllBgmFadeOut() { SoundManager::Instance().StopAllBgmFadeOut(); }

}  // namespace Dravo::Module::Sound
