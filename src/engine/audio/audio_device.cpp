/*
 * Gives each new take of an audio source a voice and steers it from then on. Update drops the
 * voices that are over, picks up new takes, passes on volume, mute and pause, and frees decoded
 * recordings that no voice uses. The one thing written back to a source is the mark that its take
 * was picked up. When audio cannot be opened, _mixer stays null and the methods do nothing.
 */
#include "engine/audio/audio_device.h"

#include <SDL.h>

#include <algorithm>
#include <map>
#include <vector>

#include "engine/audio/audio_source.h"
#include "engine/audio/limiter.h"
#include "engine/audio/voice.h"
#include "engine/base/log.h"

namespace {

constexpr int SAMPLE_RATE = 44100;
constexpr int STEREO = 2;
constexpr int BUFFER_FRAMES = 1024;

// Decoding holds the mixer's lock, so anything longer than this is streamed.
constexpr float LONGEST_SAMPLED_SECONDS = 10;

// Runs on the audio thread. The mix is in floats, so nothing has been clipped before it.
void Limit(void* limiter, Uint8* mix, int bytes) {
  static_cast<Limiter*>(limiter)->Process({reinterpret_cast<float*>(mix), bytes / sizeof(float)});
}

}  // namespace

struct AudioDevice::Mixer {
  struct Mirror {
    Ref<AudioSource> source;
    Ref<AudioSource::Take> take;
    std::unique_ptr<Voice> voice;
    bool beganLooping;

    void Update(bool suspended) const {
      if (take) voice->Update(source->mute ? 0 : source->volume, suspended || take->pauseTime);
    }
    // A looping voice never finishes by itself, so if the source's loop was switched off midway,
    // the voice is cut when the take ends. Other voices may play out their last samples.
    bool IsOver() const { return !take || voice->HasFinished() || (take->hasEnded && beganLooping); }
  };

  std::unique_ptr<Voice> MakeVoice(const AudioClip& clip, bool loop) {
    const std::string file = clip.Path() + ".ogg";
    // While one long recording streams, a second long one is decoded whole like a short one.
    if (clip.Length() > LONGEST_SAMPLED_SECONDS && StreamedVoice::IsAvailable()) {
      return std::make_unique<StreamedVoice>(file, loop);
    }
    std::shared_ptr<const Samples>& samples = decoded[file];
    if (!samples) samples = std::make_shared<Samples>(file);
    return std::make_unique<SampledVoice>(samples, loop);
  }

  void FreeUnusedSamples() {
    std::erase_if(decoded, [](const auto& entry) {
      const auto& [file, samples] = entry;
      // Samples still being decoded are kept, because dropping the last future of a std::async
      // task waits for its thread and would hold up the game.
      if (samples.use_count() > 1 || !samples->IsReady()) return false;
      if (!samples->Chunk()) PlaySilent(samples->Fault());
      return true;
    });
  }

  std::map<std::string, std::shared_ptr<const Samples>> decoded;
  std::vector<Mirror> mirrors;
  Limiter limiter;
};

AudioDevice::AudioDevice() {
  if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) {
    Log::Warning("playing without sound: {}", SDL_GetError());
    return;
  }
  if (!(Mix_Init(MIX_INIT_OGG) & MIX_INIT_OGG) ||
      Mix_OpenAudio(SAMPLE_RATE, AUDIO_F32SYS, STEREO, BUFFER_FRAMES) != 0) {
    Log::Warning("playing without sound: {}", Mix_GetError());
    Mix_Quit();
    SDL_QuitSubSystem(SDL_INIT_AUDIO);
    return;
  }
  // SDL picks its sample converters on first use, and two decoding threads racing to be first can
  // leave one without a converter. Make that first use here, before any decoding starts.
  SDL_AudioCVT warmUp;
  SDL_BuildAudioCVT(&warmUp, AUDIO_S16SYS, STEREO, SAMPLE_RATE / 2, AUDIO_F32SYS, STEREO, SAMPLE_RATE);
  Mix_AllocateChannels(SampledVoice::CHANNELS);
  _mixer = std::make_unique<Mixer>();
  Mix_SetPostMix(Limit, &_mixer->limiter);
}

AudioDevice::~AudioDevice() {
  if (!_mixer) return;
  // The hook goes first, since the audio thread uses the limiter inside the mixer. The voices and
  // samples go next, while SDL_mixer is still open to halt channels and free chunks.
  Mix_SetPostMix(nullptr, nullptr);
  _mixer.reset();
  Mix_CloseAudio();
  Mix_Quit();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

void AudioDevice::Update() {
  if (!_mixer) return;
  // Finished voices go first, so that their channels and the single stream are free for new takes.
  std::erase_if(_mixer->mirrors, [](const Mixer::Mirror& mirror) { return mirror.IsOver(); });
  for (const Ref<AudioSource>& source : AudioSource::LiveSources()) {
    if (!source || !source->_take || std::exchange(source->_take->reachedDevice, true)) continue;
    AudioSource::Take& take = *source->_take;
    _mixer->mirrors.push_back({source, take, _mixer->MakeVoice(*take.clip, source->loop), source->loop});
  }
  for (const Mixer::Mirror& mirror : _mixer->mirrors) mirror.Update(false);
  _mixer->FreeUnusedSamples();
}

void AudioDevice::Suspend() {
  if (!_mixer) return;
  for (const Mixer::Mirror& mirror : _mixer->mirrors) mirror.Update(true);
}

int AudioDevice::AudibleCount() const {
  if (!_mixer) return 0;
  const auto isAudible = [](const Mixer::Mirror& mirror) { return mirror.voice->IsAudible(); };
  return static_cast<int>(std::ranges::count_if(_mixer->mirrors, isAudible));
}
