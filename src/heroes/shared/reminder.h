#pragma once

#include <string_view>

#include "core/sound_cues.h"
#include "modules/sound/sound_controller.h"

// An instruction that is said again and again while the child does nothing.
struct Reminder {
  void Start(Ref<SoundController> sound) const { sound->PlayEffectLoopWithInterval(key, interval, firstDelay); }

  void Stop(Ref<SoundController> sound) const {
    sound->StopEffectLoopWithInterval(key);
    StopEffect(key);
  }

  // For each action of the child. It ends the scene's other loops too.
  void Restart(Ref<SoundController> sound) const {
    sound->StopAllEffectLoopWithInterval();
    Postpone(sound);
  }

  // The same, but other loops go on.
  void Postpone(Ref<SoundController> sound) const {
    Stop(sound);
    Start(sound);
  }

  std::string_view key;
  float interval = 10;
  float firstDelay = 10;
};
