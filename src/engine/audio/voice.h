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

// Says once for each recording, by its message, that it cannot be read and so plays silent.
void PlaySilent(const std::string& why);

// A recording that is read and decoded whole, on a thread of its own. `file` is its resource path.
class Samples {
 public:
  explicit Samples(const std::string& file);

  bool IsReady() const;
  Mix_Chunk* Chunk() const { return _decoded.get().chunk.get(); }    // null when the file is unreadable
  const std::string& Fault() const { return _decoded.get().fault; }  // why it is

 private:
  struct Decoded {
    std::shared_ptr<Mix_Chunk> chunk;
    std::string fault;
  };
  static Decoded Decode(const std::string& file);

  std::shared_future<Decoded> _decoded;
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
  StreamedVoice(const std::string& file, bool loop);  // the resource path
  ~StreamedVoice() override;

  static bool IsAvailable() { return !_inUse; }

  void Update(float volume, bool paused) override;
  bool IsAudible() const override;
  bool HasFinished() const override;

 private:
  static inline bool _inUse = false;

  std::string _bytes;  // which the mixer reads from while it plays
  Mix_Music* _music = nullptr;
  bool _loop;
  bool _started = false;
};
