#pragma once

#include <string_view>

#include "modules/sound/sound_manager.h"

// The sound manager's everyday operations, as short as a storyboard wants them.

inline Ref<SourceData> PlayEffect(std::string_view key, int allowOverlapCount = SoundManager::NO_LIMIT) {
  return SoundManager::Instance().PlayEffectByKey(key, allowOverlapCount);
}
inline Ref<SourceData> PlayNarration(std::string_view key) { return SoundManager::Instance().PlayNarrationByKey(key); }
inline Ref<SourceData> PlayLine(std::string_view key) {  // heard to its end, and not over itself
  return SoundManager::Instance().PlayLineByKey(EAudioType::Effect, key);
}
inline void PlayMusic(std::string_view key) { SoundManager::Instance().PlayBGMByKey(key); }
inline void StopEffect(std::string_view key) { SoundManager::Instance().StopEffect(key); }
inline void StopMusic() { SoundManager::Instance().StopAllBgm(); }

// `co_await` these to play a sound and wait for its length.
inline Wait Narrate(std::string_view key) { return Wait(LengthOf(PlayNarration(key))); }
inline Wait PlayEffectAndWait(std::string_view key) { return Wait(LengthOf(PlayEffect(key))); }
