// A scene's file, read and planned as the loader does in the background before anything is built: the engine's
// components by name, the templates that it uses from the baked game beside the targets, and overrides. A
// mistake is an EngineError with its file and line.
#include "engine/base/fault.h"
#include "engine/components.h"
#include "engine/resources/data.h"
#include "engine/scene/node_plan.h"
#include "fuzz_target.h"

void ReadInput(std::string_view bytes) {
  static const bool registered = (RegisterEngineComponents(), true);
  (void)registered;
  try {
    const Data scene = Data::Parse(std::string(bytes), "Scenes/Fuzzed.yaml");
    NodePlan plan;
    plan.Apply(scene);
  } catch (const EngineError&) {
  }
}
