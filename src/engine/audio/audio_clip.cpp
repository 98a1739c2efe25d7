/*
 * Builds a clip from its entry in the resource index alone, without opening the recording.
 */
#include "engine/audio/audio_clip.h"

#include "engine/base/fault.h"
#include "engine/resources/index.h"
#include "engine/resources/resources.h"

AudioClipPtr AudioClip::Load(std::string_view path) {
  const auto& lengths = Resources::Index().recordingLengths;
  const auto recording = lengths.find(Resources::Normalize(path));
  if (recording == lengths.end()) throw EngineError("there is no recording " + std::string(path));

  auto clip = std::make_shared<AudioClip>();
  clip->_path = recording->first;
  // For a path with no slash, npos + 1 wraps to 0 and the name is the whole path.
  clip->_name = clip->_path.substr(clip->_path.rfind('/') + 1);
  clip->_length = recording->second;
  return clip;
}
