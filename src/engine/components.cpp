#include "engine/components.h"

#include "engine/audio/audio_source.h"
#include "engine/tween/path_tween.h"

void RegisterEngineComponents() {
  RegisterComponents<AudioSource>();
  RegisterComponents<PathTween>();
}
