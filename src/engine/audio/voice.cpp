/*
 * Wraps SDL_mixer in two kinds of voice, one for decoded samples on a channel and one for the
 * single music stream. Neither starts while paused; once started, each update passes on volume and
 * pause. A recording that cannot be read gives a voice that finishes without a sound, so nothing
 * waits for it.
 */
#include "engine/audio/voice.h"

#include <algorithm>
#include <array>
#include <chrono>
#include <cmath>
#include <set>

#include "engine/base/fault.h"
#include "engine/base/log.h"
#include "engine/resources/resources.h"

namespace {

constexpr int FOREVER = -1;

std::array<bool, SampledVoice::CHANNELS> channelIsTaken{};

// Volume 0.5 gives 64 of SDL_mixer's 128.
int MixerVolume(float volume) { return static_cast<int>(std::lround(std::clamp(volume, 0.0f, 1.0f) * MIX_MAX_VOLUME)); }

// The bytes are checked first, since the decoder plays whatever noise a damaged file holds.
SDL_RWops* OpenChecked(const std::string& file, std::string& bytes) {
  bytes = Resources::Read(file);
  // SDL does not copy this memory, so the bytes must outlive the reader, which is why the caller
  // holds them.
  return SDL_RWFromConstMem(bytes.data(), static_cast<int>(bytes.size()));
}

}  // namespace

void PlaySilent(const std::string& why) {
  static std::set<std::string> told;
  if (told.insert(why).second) Log::Error("{}; it plays silent", why);
}

Samples::Decoded Samples::Decode(const std::string& file) {
  try {
    std::string bytes;
    std::shared_ptr<Mix_Chunk> chunk(Mix_LoadWAV_RW(OpenChecked(file, bytes), SDL_TRUE), Mix_FreeChunk);
    if (!chunk) return {nullptr, fmt::format("{} cannot be decoded: {}", file, Mix_GetError())};
    return {chunk, {}};
  } catch (const EngineError& error) {
    return {nullptr, error.what()};
  }
}

Samples::Samples(const std::string& file) : _decoded(std::async(std::launch::async, Decode, file)) {}

bool Samples::IsReady() const { return _decoded.wait_for(std::chrono::seconds(0)) == std::future_status::ready; }

SampledVoice::~SampledVoice() {
  if (_channel == NO_CHANNEL) return;
  Mix_HaltChannel(_channel);
  channelIsTaken[_channel] = false;
}

void SampledVoice::Update(float volume, bool paused) {
  if (!_started && !paused && _samples->IsReady()) {
    _started = true;
    const auto free = std::ranges::find(channelIsTaken, false);
    // With no chunk or no free channel the voice counts as started but has no channel, which
    // HasFinished takes as over. It is not tried again.
    if (!_samples->Chunk() || free == channelIsTaken.end()) return;
    *free = true;
    _channel = static_cast<int>(free - channelIsTaken.begin());
    // Set before playing, so that the first samples do not come out at the channel's previous
    // volume.
    Mix_Volume(_channel, MixerVolume(volume));
    Mix_PlayChannel(_channel, _samples->Chunk(), _loop ? FOREVER : 0);
  }
  if (_channel == NO_CHANNEL) return;
  Mix_Volume(_channel, MixerVolume(volume));
  if (paused != static_cast<bool>(Mix_Paused(_channel))) (paused ? Mix_Pause : Mix_Resume)(_channel);
}

bool SampledVoice::IsAudible() const {
  return _channel != NO_CHANNEL && Mix_Playing(_channel) && !Mix_Paused(_channel) && Mix_Volume(_channel, -1) > 0;
}

bool SampledVoice::HasFinished() const { return _started && (_channel == NO_CHANNEL || !Mix_Playing(_channel)); }

StreamedVoice::StreamedVoice(const std::string& file, bool loop) : _loop(loop) {
  // A failed load holds the stream too, until the destructor gives it back.
  _inUse = true;
  try {
    _music = Mix_LoadMUS_RW(OpenChecked(file, _bytes), SDL_TRUE);
    if (!_music) PlaySilent(fmt::format("{} cannot be decoded: {}", file, Mix_GetError()));
  } catch (const EngineError& error) {
    PlaySilent(error.what());
  }
}

StreamedVoice::~StreamedVoice() {
  // Freed before the members go, since the music reads from _bytes.
  Mix_FreeMusic(_music);
  _inUse = false;
}

void StreamedVoice::Update(float volume, bool paused) {
  if (!_music) return;
  Mix_VolumeMusic(MixerVolume(volume));
  if (!_started && !paused) {
    _started = true;
    // Music counts plays, so once is 1, while a channel counts repeats and takes 0.
    Mix_PlayMusic(_music, _loop ? FOREVER : 1);
  }
  if (paused != static_cast<bool>(Mix_PausedMusic())) (paused ? Mix_PauseMusic : Mix_ResumeMusic)();
}

bool StreamedVoice::IsAudible() const { return Mix_PlayingMusic() && !Mix_PausedMusic() && Mix_VolumeMusic(-1) > 0; }

bool StreamedVoice::HasFinished() const { return !_music || (_started && !Mix_PlayingMusic()); }
