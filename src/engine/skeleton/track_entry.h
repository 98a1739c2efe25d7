#pragma once

#include <string>

#include "engine/base/event.h"
#include "engine/routine/routine.h"
#include "engine/skeleton/animation_name.h"

class Track;
struct Clip;

// One playing of a clip on a track. It lives until it is replaced or cleared; a clip that does not
// loop holds its last frame.
class TrackEntry final : public Object {
 public:
  TrackEntry(Track& track, const Clip& clip, bool loop) : _track(track), _clip(clip), _loop(loop) {}

  const std::string& Name() const;
  float Duration() const;
  bool IsComplete() const { return _isComplete; }  // it has played through at least once

  // Seconds into the clip; write it to scrub. Events between the last applied time and a later
  // one fire, and going back fires none.
  float time = 0;
  float timeScale = 1;

  Event<const std::string&> onEvent;  // the clip's named events
  Event<> onComplete;                 // once a loop

 private:
  friend class Playback;
  friend class Track;

  static constexpr float BEFORE_START = -1;

  float ClipTime() const;
  bool IsScrubbed() const { return time != _clockTime; }

  Track& _track;
  const Clip& _clip;
  bool _loop;
  bool _isComplete = false;
  float _clockTime = 0;  // where the clock left `time`
  float _eventsFiredUntil = BEFORE_START;
};

// A handle on an entry, to queue clips after it. Awaiting it waits until the entry has played
// through once or is gone.
class Playback : public Ref<TrackEntry> {
 public:
  using Ref::Ref;

  // These queue a clip at the end of the track, and return this same entry.
  Playback Then(const AnimationName& name) const;
  Playback ThenLoop(const AnimationName& name) const;

  auto operator co_await() const {
    return Until([entry = *this] { return !entry || entry->IsComplete(); });
  }
};
