/*
 * Hands two component types to the registry in one call; SoundManager is not among them.
 */
#include "modules/sound/components.h"

#include "modules/sound/delay_sound_clip.h"
#include "modules/sound/sound_controller.h"

void RegisterSoundComponents() { RegisterComponents<Dravo::Module::Sound::DelaySoundClip, SoundController>(); }
