/*
 * Runs one layer of animation: the front entry plays, the others wait, and replaced clips fade out
 * beneath it. Advance moves the clock, raises events and passes on to the next entry or round,
 * while ApplyTo writes the present state into a pose and changes nothing in the track. FadeInto
 * reads the front entry, so it has to run before that entry is removed.
 */
#include "engine/skeleton/track.h"

#include "engine/base/time.h"

Playback Track::Play(const AnimationName& name, bool loop, bool fade) {
  const Clip& clip = _figure.rig.FindClip(name.text);
  if (fade) {
    FadeInto(clip);
  } else {
    EndFade();
  }
  _entries.clear();
  _entries.push_back(std::make_unique<TrackEntry>(*this, clip, loop));
  BeginFront();
  return Current();
}

Playback Track::Queue(const AnimationName& name, bool loop) {
  if (_entries.empty()) return Play(name, loop, false);
  return _entries.emplace_back(std::make_unique<TrackEntry>(*this, _figure.rig.FindClip(name.text), loop)).get();
}

void Track::Clear() {
  _entries.clear();
  _frontHasShown = false;
  EndFade();
}

bool Track::HasShown() const { return _frontHasShown || !_fading.empty(); }

void Track::FadeInto(const Clip& next) {
  if (_entries.empty()) {
    // The track is empty only when nothing fades, so a null clip is always the oldest; ApplyTo
    // checks no other for null.
    _fading.push_back({nullptr, 0});
    return;
  }
  const TrackEntry& last = *_entries.front();
  if (&last._clip == &next && !last._loop) {
    EndFade();  // a burst that is fired again starts clean
  } else if (_frontHasShown) {
    _fading.push_back({&last._clip, last.ClipTime()});
  }
}

void Track::BeginFront() {
  _frontHasShown = false;
  for (const auto& channel : _entries.front()->_clip.attachments) {
    _figure.rest.slots[channel.slot] = _figure.rig.slots[channel.slot].setup;
  }
}

void Track::AdvanceFade(float seconds) {
  // A frame of 0.02 seconds adds 0.2, so a fade takes five of them.
  for (Fading& fading : _fading) fading.successorWeight += seconds / FADE_SECONDS;
  std::erase_if(_fading, [](const Fading& fading) { return Time::HasReached(fading.successorWeight, 1); });
}

void Track::FireEvents(const Playback& entry, float until) const {
  // Stored before anything is raised, since a listener may destroy the entry.
  const float from = std::exchange(entry->_eventsFiredUntil, until);
  for (const Clip::NamedEvent& event : entry->_clip.events) {
    // `from` is excluded and `until` included, so an event at a frame's exact end fires once.
    // BEFORE_START lies below 0 to let an event at 0 fire.
    if (event.time <= from || event.time > until) continue;
    entry->onEvent.Raise(event.name);
    _figure.onEvent.Raise(event.name);
    if (!entry) return;
  }
}

void Track::Advance(float seconds, float speed) {
  Playback entry = Current();
  if (!entry) return;
  if (entry->IsScrubbed()) EndFade();
  AdvanceFade(seconds);

  float time = std::max(0.0f, entry->time + seconds * speed * entry->timeScale);
  while (true) {
    const float duration = entry->Duration();
    const bool isAtEnd = Time::HasReached(time, duration);
    // Keeps a clip that holds its last frame from completing again every frame.
    const bool wasAtEnd = entry->_eventsFiredUntil >= duration;
    _frontHasShown = true;
    entry->time = entry->_clockTime = isAtEnd ? duration : time;
    FireEvents(entry, entry->time);
    if (!entry || !isAtEnd) return;

    if (!wasAtEnd) {
      entry->_isComplete = true;
      entry->onComplete.Raise();
      if (!entry) return;
    }
    // What is left over goes to the next entry or round: a time of 1.2 in a clip of 1 second
    // carries on at 0.2.
    time = std::max(0.0f, time - duration);
    if (_entries.size() > 1) {
      FadeInto(_entries[1]->_clip);
      _entries.erase(_entries.begin());
      BeginFront();
      entry = Current();
    } else if (entry->_loop) {
      entry->_eventsFiredUntil = TrackEntry::BEFORE_START;
      if (Time::HasReached(0, duration)) return;  // a still pose goes round once a frame
    } else {
      return;
    }
  }
}

void Track::ApplyTo(Pose& pose) const {
  if (_entries.empty()) return;
  const TrackEntry& entry = *_entries.front();
  if (_fading.empty() || entry.IsScrubbed()) return pose.Apply(entry._clip, entry.ClipTime());

  const Pose below = pose;
  if (const Fading& oldest = _fading.front(); oldest.clip) pose.Apply(*oldest.clip, oldest.time);
  for (std::size_t i = 0; i < _fading.size(); ++i) {
    Pose successor = below;
    if (i + 1 < _fading.size()) {
      successor.Apply(*_fading[i + 1].clip, _fading[i + 1].time);
    } else {
      successor.Apply(entry._clip, entry.ClipTime());
    }
    // Goes from the oldest clip towards the present one. With values 0, 10 and 20 and weights 0.8
    // and 0.3, it reaches 8, then 11.6.
    pose.BlendTowards(successor, _fading[i].successorWeight);
  }
}
