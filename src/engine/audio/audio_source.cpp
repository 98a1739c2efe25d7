/*
 * Keeps a take's place by comparing its start time with the unscaled clock; resuming and looping
 * move that start. Enabled sources stand in one shared list, from which the audio device picks up
 * their takes.
 */
#include "engine/audio/audio_source.h"

#include "engine/base/time.h"
#include "engine/scene/fields.h"

void AudioSource::Describe(Fields& fields) {
  fields.Optional("clip", clip);
  fields.Optional("volume", volume);
  fields.Optional("loop", loop);
  fields.Optional("mute", mute);
}

void AudioSource::Play() {
  Stop();
  if (!clip || !IsLive()) return;
  _take.emplace(clip, Time::Unscaled());
}

void AudioSource::Stop() { _take.reset(); }

void AudioSource::Pause() {
  if (IsPlaying()) _take->pauseTime = Time::Unscaled();
}

void AudioSource::Resume() {
  if (!_take || !_take->pauseTime) return;
  // Started at 10, paused at 12 and resumed at 15, the take now starts at 13, so 2 seconds still
  // count as played.
  _take->startTime += Time::Unscaled() - *_take->pauseTime;
  _take->pauseTime.reset();
}

bool AudioSource::IsPlaying() const { return _take && !_take->pauseTime && !_take->hasEnded && (loop || !IsPastEnd()); }

bool AudioSource::IsPastEnd() const {
  return Time::HasReached(Time::Unscaled() - _take->startTime, _take->clip->Length());
}

std::vector<Ref<AudioSource>>& AudioSource::LiveSources() {
  static std::vector<Ref<AudioSource>> sources;
  return sources;
}

void AudioSource::OnEnable() { LiveSources().emplace_back(this); }

void AudioSource::OnUpdate() {
  if (!_take || _take->pauseTime || _take->hasEnded || !IsPastEnd()) return;
  if (loop) {
    // Adding the length, rather than taking the current time, keeps the overshoot, so loops do not
    // drift.
    _take->startTime += _take->clip->Length();
  } else {
    _take->hasEnded = true;
  }
}

void AudioSource::OnDisable() {
  Stop();
  std::erase_if(LiveSources(), [this](const Ref<AudioSource>& source) { return !source || source == this; });
}
