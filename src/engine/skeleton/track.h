#pragma once

#include <memory>
#include <vector>

#include "engine/skeleton/pose.h"
#include "engine/skeleton/track_entry.h"

// One layer of a figure's animation: the entry that plays, those that wait, and the fade from the
// clips before it.
class Track {
 public:
  static constexpr float FADE_SECONDS = 0.1f;

  // What a figure's tracks share.
  struct Figure {
    const Rig& rig;
    Pose rest;  // the setup pose with the attachments that the game has set
    Event<const std::string&>& onEvent;
  };

  explicit Track(Figure& figure) : _figure(figure) {}

  Playback Current() const { return _entries.empty() ? nullptr : _entries.front().get(); }
  Playback Play(const AnimationName& name, bool loop, bool fade);
  Playback Queue(const AnimationName& name, bool loop);
  void Clear();
  void EndFade() { _fading.clear(); }

  // True once the present entry, or one that it fades from, has had a frame.
  bool HasShown() const;

  // Runs the clock and raises events. Listeners may change this track, or any other.
  void Advance(float seconds, float speed);
  void ApplyTo(Pose& pose) const;

 private:
  // A replaced clip, held where it stopped while its successor comes in.
  struct Fading {
    const Clip* clip;  // null when the track was empty
    float time;
    float successorWeight = 0;
  };

  void FadeInto(const Clip& next);
  void BeginFront();
  void AdvanceFade(float seconds);
  void FireEvents(const Playback& entry, float until) const;

  Figure& _figure;
  std::vector<std::unique_ptr<TrackEntry>> _entries;  // the first one plays
  std::vector<Fading> _fading;                        // oldest first
  bool _frontHasShown = false;
};
