// An owner's sound sheet (DataAssets/Sounds/<owner>), read into its record as the sound controller does, with
// its recordings looked up in the baked game beside the targets. A mistake is an EngineError.
#include "modules/sound/sound_sheet.h"

#include "engine/base/fault.h"
#include "engine/resources/data.h"
#include "engine/scene/fields.h"
#include "fuzz_target.h"

void ReadInput(std::string_view bytes) {
  try {
    SoundSourceData sheet;
    Fields::Of(sheet).Read(Data::Parse(std::string(bytes), "DataAssets/Sounds/fuzzed.yaml"), nullptr);
    sheet.GetSoundSourcesDic();
  } catch (const EngineError&) {
  }
}
