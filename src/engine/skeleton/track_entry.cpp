/*
 * Turns an entry's time into a time within its clip, and queues further clips on the entry's
 * track.
 */
#include "engine/skeleton/track_entry.h"

#include "engine/skeleton/track.h"

const std::string& TrackEntry::Name() const { return _clip.name; }

float TrackEntry::Duration() const { return _clip.duration; }

float TrackEntry::ClipTime() const {
  // A 2-second loop shows its last frame at 2 and wraps 5 to 1. Zero durations never reach fmod.
  const bool isPastARound = _loop && time > _clip.duration && _clip.duration > 0;
  return isPastARound ? std::fmod(time, _clip.duration) : std::clamp(time, 0.0f, _clip.duration);
}

Playback Playback::Then(const AnimationName& name) const {
  (*this)->_track.Queue(name, false);
  return *this;
}

Playback Playback::ThenLoop(const AnimationName& name) const {
  (*this)->_track.Queue(name, true);
  return *this;
}
