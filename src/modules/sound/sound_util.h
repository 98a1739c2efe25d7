#pragma once

#include <string_view>

#include "engine/base/random.h"
#include "modules/sound/sound_sheet.h"

// Looking things up in sound sheets. An entry that is found lasts until its sheet changes.
namespace Dravo::Module::Sound::Util {

const SoundSource* GetSoundSourceNull(const SoundSourceData& soundSourceData, std::string_view key);

// Exactly one of the sheets must hold the key; anything else is a fault.
const SoundSource* GetSoundSourceNull(const SoundSheets& soundSourceDatas, std::string_view key);

template <class T>
const T& SelectRandom(const std::vector<T>& list) {
  return Random::Pick(list);
}

}  // namespace Dravo::Module::Sound::Util
