#pragma once

#include <optional>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/scene/component.h"

// Plays one recording. It keeps time by the frame clock, unscaled, so the game's timing is the same
// with and without a sound device. It stops when its node goes off.
class AudioSource final : public Component {
 public:
  void Describe(Fields& fields) override;

  void Play();
  void Stop();
  void Pause();
  void Resume();
  bool IsPlaying() const;  // false while paused

  AudioClipPtr clip;
  float volume = 1;
  bool loop = false;
  bool mute = false;

 private:
  friend class AudioDevice;

  // One playing of a clip. It outlasts the clip's end, so that the device can let the last samples out.
  struct Take : Object {
    Take(AudioClipPtr clip, double startTime) : clip(std::move(clip)), startTime(startTime) {}

    AudioClipPtr clip;
    double startTime;
    std::optional<double> pauseTime;
    bool hasEnded = false;
    bool reachedDevice = false;
  };

  static std::vector<Ref<AudioSource>>& LiveSources();

  void OnEnable() override;
  void OnUpdate() override;
  void OnDisable() override;
  bool IsPastEnd() const;

  std::optional<Take> _take;
};
