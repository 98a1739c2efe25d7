#pragma once

#include <SDL_mixer.h>

#include <future>
#include <memory>
#include <string>

// One sound in the mixer. Destroying it silences it. For the AudioDevice's use.
class Voice {
 public:
  virtual ~Voice() = default;

  // Starts as soon as it can, and follows these settings from then on.
  virtual void Update(float volume, bool paused) = 0;
  virtual bool IsAudible() const = 0;
  virtual bool HasFinished() const = 0;
};

// A recording that is decoded whole, on a thread of its own.
class Samples {
 public:
  explicit Samples(const std::string& file);

  bool IsReady() const;
  Mix_Chunk* Chunk() const { return _chunk.get().get(); }  // null when the file is unreadable

 private:
  std::shared_future<std::shared_ptr<Mix_Chunk>> _chunk;
};

// Plays Samples on a mixer channel that is its alone.
class SampledVoice final : public Voice {
 public:
  SampledVoice(std::shared_ptr<const Samples> samples, bool loop) : _samples(std::move(samples)), _loop(loop) {}
  ~SampledVoice() override;

  static constexpr int CHANNELS = 48;

  void Update(float volume, bool paused) override;
  bool IsAudible() const override;
  bool HasFinished() const override;

 private:
  static constexpr int NO_CHANNEL = -1;

  std::shared_ptr<const Samples> _samples;
  bool _loop;
  bool _started = false;
  int _channel = NO_CHANNEL;
};

// Plays a long recording straight from its file. The mixer can do that for one at a time.
class StreamedVoice final : public Voice {
 public:
  StreamedVoice(const std::string& file, bool loop);
  ~StreamedVoice() override;

  static bool IsAvailable() { return !_inUse; }

  void Update(float volume, bool paused) override;
  bool IsAudible() const override;
  bool HasFinished() const override;

 private:
  static inline bool _inUse = false;

  Mix_Music* _music;
  bool _loop;
  bool _started = false;
};
