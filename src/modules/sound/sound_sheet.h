#pragma once

#include <map>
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

  void AddClipKr(AudioClipPtr clip) { audioClipKr = std::move(clip); }
  void AddClipEn(AudioClipPtr clip) { audioClipEn = std::move(clip); }

  // English falls back on Korean, but not the other way round.
  AudioClipPtr GetClipOrNull() const;

  AudioClipPtr audioClipKr;
  AudioClipPtr audioClipEn;
};

}  // namespace Dravo::Util::Sound

namespace Dravo::Module::Sound {

using Dravo::Util::Sound::AudiClipData;
using Dravo::Util::Sound::ESoundType;

// A sheet's entry: a key and the variants of which each play picks one.
struct SoundSource {
  void Describe(Fields& fields);

  std::string key;
  ESoundType soundType = ESoundType::Effect;  // a note; the caller picks the channel
  std::vector<AudiClipData> clipDatas;
};

// A sound sheet. The bake writes one for each owner: DataAssets/Sounds/<owner>.
struct SoundSourceData {
  void Describe(Fields& fields);

  void Add(SoundSource soundSource) { soundSourceList.push_back(std::move(soundSource)); }
  void Clear() { soundSourceList.clear(); }

  // A copy of the entries by key. Throws if a key is repeated.
  std::map<std::string, SoundSource> GetSoundSourcesDic() const;

  std::vector<SoundSource> soundSourceList;
};

using SoundSheets = std::vector<std::shared_ptr<SoundSourceData>>;

}  // namespace Dravo::Module::Sound

using Dravo::Module::Sound::SoundSource;
using Dravo::Module::Sound::SoundSourceData;
