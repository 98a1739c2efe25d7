#pragma once

#include <string>

#include "engine/audio/audio_source.h"
#include "engine/base/event.h"

namespace Dravo::Module::Sound {

enum class EAudioType { Bgm, Narration, Effect, Size };
enum class EAudioState { Playing, Puase };

// One sound that is playing. Its handle dies when the sound ends or is stopped.
class SourceData final : public Component {
 public:
  std::string key;
  EAudioType eType = EAudioType::Effect;
  EAudioState eState = EAudioState::Playing;
  float length = 0;          // seconds
  Callback<> OnEndCallback;  // only when it ends by itself
  bool isLine = false;       // to be heard to its end
  Ref<AudioSource> source;
};

// 0 for a play that failed.
inline float LengthOf(Ref<SourceData> sound) { return sound ? sound->length : 0; }

// Waits until the sound has ended or was stopped.
inline auto WaitForEndSound(Ref<SourceData> sound) {
  return Until([sound] { return !sound; });
}

}  // namespace Dravo::Module::Sound

using Dravo::Module::Sound::EAudioType;
using Dravo::Module::Sound::LengthOf;
using Dravo::Module::Sound::SourceData;
using Dravo::Module::Sound::WaitForEndSound;
