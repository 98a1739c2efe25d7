// The bake's index of pages, pictures, recordings and scenes (index.json), read as the game opens its data,
// and then every picture made into a sprite and every recording into a clip. A damaged index, or a picture or
// recording that it describes wrongly, is an EngineError.
#include <fstream>
#include <stdexcept>

#include "engine/audio/audio_clip.h"
#include "engine/base/fault.h"
#include "engine/render/sprite.h"
#include "engine/resources/index.h"
#include "fuzz_target.h"
#include "support/temporary_folder.h"

void ReadInput(std::string_view bytes) {
  static const TemporaryFolder folder;
  std::ofstream(folder.Path() / "index.json", std::ios::binary | std::ios::trunc).write(bytes.data(), bytes.size());
  try {
    Resources::Open(folder.Path());
  } catch (const EngineError&) {
    return;
  }
  // Each may still be named so that it cannot be found, as with a leading "/".
  for (const auto& [path, picture] : Resources::Index().pictures) {
    try {
      Sprite::Load(path);
    } catch (const EngineError&) {
    }
  }
  for (const auto& [path, length] : Resources::Index().recordingLengths) {
    try {
      AudioClip::Load(path);
    } catch (const EngineError&) {
    }
  }
  ForgetLoadedSprites();
}
