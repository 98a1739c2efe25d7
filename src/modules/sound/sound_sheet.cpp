/*
 * Loads sound sheets from scene data and serves their entries, picking a recording by the current
 * language.
 */
#include "modules/sound/sound_sheet.h"

#include "engine/scene/fields.h"
#include "modules/common/language.h"

namespace Dravo::Util::Sound {

void AudiClipData::Describe(Fields& fields) {
  fields.Optional("audioClipKr", audioClipKr);
  fields.Optional("audioClipEn", audioClipEn);
}

// An entry with just an English clip gives null while the language is Korean, so the result needs
// a check.
AudioClipPtr AudiClipData::GetClipOrNull() const {
  return audioClipEn && !Module::Core::LanguageProvider::IsKorean() ? audioClipEn : audioClipKr;
}

}  // namespace Dravo::Util::Sound

namespace Dravo::Module::Sound {

void SoundSource::Describe(Fields& fields) {
  fields.Required("key", key);
  fields.Optional("soundType", soundType);
  fields.Required("clipDatas", clipDatas);
}

void SoundSourceData::Describe(Fields& fields) { fields.Required("soundSourceList", soundSourceList); }

std::map<std::string, SoundSource> SoundSourceData::GetSoundSourcesDic() const {
  std::map<std::string, SoundSource> entries;
  for (const SoundSource& entry : soundSourceList) {
    // emplace refuses a key that is already there, so a repeat throws here where it would
    // otherwise be dropped unnoticed.
    if (!entries.emplace(entry.key, entry).second) throw EngineError("a sound sheet repeats the key " + entry.key);
  }
  return entries;
}

}  // namespace Dravo::Module::Sound
