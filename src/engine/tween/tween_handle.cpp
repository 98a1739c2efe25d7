/*
 * Turns calls on a handle into fields of the tween's state. Each call looks the state up anew
 * through State(), so on a dead tween it does nothing. Nothing is played here: the fields take
 * effect when the state is next advanced or sought. The setters return a copy of the handle, which
 * is what lets calls be chained.
 */
#include "engine/tween/tween_handle.h"

#include "engine/tween/tween_state.h"

TweenHandle::TweenHandle(TweenState& state) : _state(state) {}

// A state can outlive its tween until the next clean-up of the list, so being there is not enough;
// it must also be alive.
TweenState* TweenHandle::State() const { return _state && _state->IsAlive() ? _state.Get() : nullptr; }

TweenHandle TweenHandle::With(Ease ease) const {
  if (TweenState* tween = State()) tween->ease = ease;
  return *this;
}

TweenHandle TweenHandle::Loops(int count, LoopType type) const {
  if (TweenState* tween = State()) {
    // Zero counts as one loop; a negative count goes on for ever.
    tween->loops = count == 0 ? 1 : count;
    tween->loopType = type;
  }
  return *this;
}

TweenHandle TweenHandle::Delay(float seconds) const {
  if (TweenState* tween = State()) tween->delay = seconds;
  return *this;
}

TweenHandle TweenHandle::Relative(bool relative) const {
  // Read in Begin, at the first update past the delay; a change after that has no effect on the
  // end value.
  if (TweenState* tween = State()) tween->relative = relative;
  return *this;
}

TweenHandle TweenHandle::BySpeed() const {
  if (TweenState* tween = State()) tween->bySpeed = true;
  return *this;
}

TweenHandle TweenHandle::Id(std::string id) const {
  if (TweenState* tween = State()) tween->id = std::move(id);
  return *this;
}

TweenHandle TweenHandle::OnComplete(Callback<> callback) const {
  // Replaces the callback set before.
  if (TweenState* tween = State()) tween->onComplete = std::move(callback);
  return *this;
}

void TweenHandle::Kill() const {
  if (TweenState* tween = State()) tween->killed = true;
}

void TweenHandle::Pause() const {
  if (TweenState* tween = State()) tween->paused = true;
}

void TweenHandle::Play() const {
  if (TweenState* tween = State()) tween->paused = false;
}

void TweenHandle::PlayForward() const {
  // Clears both flags, so it also turns round a tween that rests at its start after PlayBackwards.
  if (TweenState* tween = State()) tween->paused = tween->backwards = false;
}

void TweenHandle::PlayBackwards() const {
  if (TweenState* tween = State()) {
    tween->paused = false;
    // Runs back from the time reached so far. A completed tween is dead and cannot be turned
    // round.
    tween->backwards = true;
  }
}

void TweenHandle::SetTimeScale(float scale) const {
  if (TweenState* tween = State()) tween->timeScale = scale;
}

// A dead tween reads as the normal scale, 1.
float TweenHandle::TimeScale() const { return IsAlive() ? State()->timeScale : 1; }
bool TweenHandle::IsAlive() const { return State() != nullptr; }
