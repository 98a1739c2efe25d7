#pragma once

#include <memory>

// The loudspeaker. It only mirrors what the AudioSources do, so the game never waits for it, and
// plays the same without it.
class AudioDevice {
 public:
  // Logs a warning and stays silent when the system has no sound.
  AudioDevice();
  ~AudioDevice();

  // Call after each Engine::Step.
  void Update();

  // Holds every sound until the next Update, for as long as the game stands still.
  void Suspend();

  // How many sounds are coming out now.
  int AudibleCount() const;

 private:
  struct Mixer;
  std::unique_ptr<Mixer> _mixer;
};
