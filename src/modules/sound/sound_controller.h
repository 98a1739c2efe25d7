#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "modules/sound/sound_manager.h"

namespace Dravo::Module::Sound {

// A scene's sound: it registers the scene's sheets, keeps to one tune and one narrator at a time,
// and repeats effects, which is how games remind a child what to do.
class SoundController final : public Component {
 public:
  void Describe(Fields& fields) override;

  // Registers the sheets with the manager; its creation does so.
  void Init();

  // These first stop what is playing on their channel.
  void PlayBGMByKey(std::string_view soundKey, Callback<> cbEnded = {}, bool isFadeVolume = false);
  Ref<SourceData> PlayNarrationByKey(std::string_view soundKey, Callback<> cbEnded = {});

  Ref<SourceData> PlayEffectByKey(std::string_view soundKey, int allowOverlapCount = SoundManager::NO_LIMIT,
                                  Callback<> cbEnded = {});

  // Plays `key` after `prevInterval`, and again `interval` game seconds after each end. A key has one loop at most.
  void PlayEffectLoopWithInterval(std::string_view key, float interval = 5, float prevInterval = 0);

  // Also silences the loop's sound. A key without a loop is passed over; no key at all means every loop.
  template <class... Keys>
  void StopEffectLoopWithInterval(const Keys&... keys) {
    if constexpr (sizeof...(keys) == 0) StopAllEffectLoopWithInterval();
    (StopLoop(keys), ...);
  }
  void StopAllEffectLoopWithInterval();

  // Plays the keys as effects, one after another. `onEndCallback` runs when the last one begins.
  RoutineHandle PlayNarrInOrder(float interval, float delay, Callback<> onEndCallback, std::vector<std::string> keys);

  void StopAllEffect();
  void StopAllBgmFadeOut();

  SoundSheets soundSourceDatas;

 private:
  void OnCreate() override { Init(); }
  void StopLoop(std::string_view key);
  Routine CEffectLoop(std::string key, float interval, float prevInterval);
  Routine CPlayNarrInOrder(float interval, float delay, Callback<> onEndCallback, std::vector<std::string> keys);

  std::map<std::string, RoutineHandle, std::less<>> _loopEffectDict;
};

}  // namespace Dravo::Module::Sound

using Dravo::Module::Sound::SoundController;
