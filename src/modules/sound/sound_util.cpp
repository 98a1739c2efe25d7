/*
 * Finds sheet entries by key with a plain linear search, handing out pointers into the sheets' own
 * vectors.
 */
#include "modules/sound/sound_util.h"

#include <fmt/core.h>

#include <algorithm>

#include "engine/base/fault.h"

namespace Dravo::Module::Sound::Util {

const SoundSource* GetSoundSourceNull(const SoundSourceData& soundSourceData, std::string_view key) {
  // Within one sheet the first match wins, so a repeat inside it counts as one hit below.
  const auto entry = std::ranges::find(soundSourceData.soundSourceList, key, &SoundSource::key);
  return entry == soundSourceData.soundSourceList.end() ? nullptr : &*entry;
}

const SoundSource* GetSoundSourceNull(const SoundSheets& soundSourceDatas, std::string_view key) {
  // The search goes on after a hit, because a second sheet with the key turns the result into
  // null.
  std::vector<const SoundSource*> hits;
  for (const auto& sheet : soundSourceDatas) {
    if (const SoundSource* entry = GetSoundSourceNull(*sheet, key)) hits.push_back(entry);
  }
  if (hits.size() == 1) return hits.front();

  if (hits.empty()) {
    ReportFault(fmt::format("not exist key: {}", key));
  } else {
    ReportFault(fmt::format("duplicated key (SoundSourceDataCount :: {} key count :: {}): {}", soundSourceDatas.size(),
                            hits.size(), key));
  }
  return nullptr;
}

}  // namespace Dravo::Module::Sound::Util
