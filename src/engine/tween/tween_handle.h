#pragma once

#include <string>
#include <utility>

#include "engine/base/event.h"
#include "engine/routine/routine.h"
#include "engine/tween/ease.h"

class TweenState;

enum class LoopType { Restart, Yoyo, Incremental };

inline constexpr int FOREVER = -1;

// A tween or a sequence. It plays from the moment it is made, in game time, and goes on when its
// node is switched off. It dies when it completes, is killed, or loses its target or owner; the
// handle then does nothing. Awaiting it waits for that.
class TweenHandle {
 public:
  TweenHandle() = default;
  explicit TweenHandle(TweenState& state);

  // Settings, to be made in the frame in which the tween was made

  TweenHandle With(Ease ease) const;  // OutQuad unless set; jumps, shakes and punches keep their own pace
  TweenHandle Loops(int count, LoopType type = LoopType::Restart) const;
  TweenHandle Delay(float seconds) const;
  TweenHandle Relative(bool relative = true) const;  // the end value is added to the start value
  TweenHandle BySpeed() const;                       // the duration is read as units a second
  TweenHandle Id(std::string id) const;
  TweenHandle OnComplete(Callback<> callback) const;
  template <class O, class F>
  TweenHandle OnComplete(O&& owner, F function) const {
    return OnComplete(Callback<>(std::forward<O>(owner), std::move(function)));
  }

  // Control

  void Kill() const;  // leaves the value where it is and runs no callback
  void Pause() const;
  void Play() const;
  void PlayForward() const;
  void PlayBackwards() const;  // rests at its start, alive
  float TimeScale() const;
  void SetTimeScale(float scale) const;

  bool IsAlive() const;
  auto operator co_await() const {
    return Until([handle = *this] { return !handle.IsAlive(); });
  }

 protected:
  friend class Sequence;

  // Null once the tween is dead.
  TweenState* State() const;

 private:
  Ref<TweenState> _state;
};
