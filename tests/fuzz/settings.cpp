// A settings file that the player names on the command line, laid over those that ship with the game. A wrong
// setting is an EngineError with its file and line.
#include "app/settings.h"

#include "engine/base/fault.h"
#include "engine/resources/data.h"
#include "fuzz_target.h"

void ReadInput(std::string_view bytes) {
  Settings settings;
  try {
    ApplySettings(Data::Parse(std::string(bytes), "settings.yaml"), settings);
  } catch (const EngineError&) {
  }
}
