#include "engine/components.h"

#include "engine/audio/audio_source.h"

void RegisterEngineComponents() { RegisterComponents<AudioSource>(); }
