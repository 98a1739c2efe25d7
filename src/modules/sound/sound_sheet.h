#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"

class Fields;

namespace Dravo::Util::Sound {

enum class ESoundType { Bgm, Narration, Effect };

// One recorded variant of a sound, in both languages.
struct AudiClipData {
  void Describe(Fields& fields);

  // English falls back on Korean, but not the other way round.
  AudioClipPtr GetClipOrNull() const;

  AudioClipPtr audioClipKr;
  AudioClipPtr audioClipEn;
};

}  // namespace Dravo::Util::Sound

namespace Dravo::Module::Sound {

// A sheet's entry: a key and the variants of which each play picks one.
struct SoundSource {
  void Describe(Fields& fields);

  std::string key;
  Util::Sound::ESoundType soundType = Util::Sound::ESoundType::Effect;  // a note; the caller picks the channel
  std::vector<Util::Sound::AudiClipData> clipDatas;
};

// A sound sheet. The bake writes one for each owner: DataAssets/Sounds/<owner>.
struct SoundSourceData {
  void Describe(Fields& fields);

  std::vector<SoundSource> soundSourceList;
};

using SoundSheets = std::vector<std::shared_ptr<SoundSourceData>>;

}  // namespace Dravo::Module::Sound

using Dravo::Module::Sound::SoundSource;
using Dravo::Module::Sound::SoundSourceData;
