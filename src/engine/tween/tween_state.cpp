/*
 * Keeps the list of running tweens and walks each through its delay and loops. Update calls
 * Advance, which moves the tween's clock and passes it to Seek; a sequence calls Seek on its
 * children directly. Seek works out the loop and the time within it, and Show, supplied by the
 * derived type, writes the value. Begin runs once, so loops and rewinds reuse the same start
 * values.
 */
#include "engine/tween/tween_state.h"

#include <limits>

#include "engine/base/time.h"

namespace {

std::vector<std::shared_ptr<TweenState>> active;

}  // namespace

double TweenState::Length() const {
  return loops < 0 ? std::numeric_limits<double>::infinity() : delay + static_cast<double>(duration) * loops;
}

void TweenState::Advance(float seconds) {
  const float step = seconds * timeScale;
  if (paused || step == 0) return;
  _elapsed = std::max(0.0, _elapsed + (backwards ? -step : step));
  if (backwards && _elapsed == 0) paused = true;
  if (!Seek(_elapsed)) return;
  // Dead before the callback runs, so a callback that asks its handle finds it finished and can
  // start anew, as PathTween::Play does.
  killed = true;
  onComplete();
}

bool TweenState::Seek(double time) {
  if (!Time::HasReached(time, delay)) {
    Rewind();
    return false;
  }
  // Must come before Length is read below: for a tween by speed, Begin is what sets the real
  // duration.
  if (!std::exchange(_begun, true)) Begin();
  const bool first = std::exchange(_atStart, false);

  const bool complete = Time::HasReached(time, Length());
  const double played = std::max(0.0, time - delay);
  int loop = 0;
  if (complete) {
    // The end belongs to the last loop, not to the start of one more.
    loop = loops - 1;
  } else if (duration > 0) {
    // With a duration of 0.5, 1.2 seconds played give loop 2, and 0.2 within it. The check below
    // corrects a division that rounds to just under a border.
    loop = static_cast<int>(played / duration);
    if (Time::HasReached(played, static_cast<double>(duration) * (loop + 1))) ++loop;
  } else if (!first) {
    loop = _loop + 1;  // endless and of no length: once a frame
  }

  // Shows the end of each loop passed, even when one long frame skips several, so a sequence's
  // calls are not lost. A yoyo turns round where it stands and needs no restart.
  while (_loop < loop && IsAlive()) {
    ShowInLoop(duration);
    ++_loop;
    if (loopType != LoopType::Yoyo || duration == 0) RestartLoop();
  }
  _loop = loop;
  const double inLoop = std::clamp<double>(played - static_cast<double>(duration) * loop, 0, duration);
  if (IsAlive()) ShowInLoop(complete ? duration : inLoop);
  return complete && IsAlive();
}

void TweenState::Rewind() {
  // A tween that has shown nothing yet is left alone, so nothing is written during the first
  // delay.
  if (std::exchange(_atStart, true) || !IsAlive()) return;
  _loop = 0;
  RestartLoop();
}

void TweenState::RestartLoop() {
  // Without a duration Progress reads 1, so Show would write the end instead of the start.
  if (duration > 0) Show(0);
}

void TweenState::ShowInLoop(double time) {
  // Odd loops of a yoyo run mirrored: with a duration of 2, 0.5 seconds into loop 1 shows 1.5.
  Show(loopType == LoopType::Yoyo && _loop % 2 == 1 ? duration - time : time);
}

float TweenState::Progress(double time, Ease unlessSet) const {
  return Evaluate(ease == Ease::Unset ? unlessSet : ease, duration > 0 ? static_cast<float>(time / duration) : 1);
}

void TweenState::SetDistance(float distance) {
  // Until now `duration` held the speed: 300 units at 100 a second become 3 seconds.
  if (bySpeed && duration > 0) duration = distance / duration;
}

const std::vector<std::shared_ptr<TweenState>>& ActiveTweens::All() { return active; }

TweenHandle ActiveTweens::Add(std::shared_ptr<TweenState> tween, Owner target, float duration) {
  tween->owner = tween->target = target;
  tween->duration = std::max(duration, 0.0f);
  // Added at the end, so a newer tween writes after the older ones and wins.
  return TweenHandle(*active.emplace_back(std::move(tween)));
}

void ActiveTweens::Update() {
  // The count is fixed and the list indexed, because callbacks may add tweens; those wait for the
  // next update.
  for (std::size_t i = 0, count = active.size(); i < count; ++i) {
    TweenState& tween = *active[i];
    if (tween.inSequence || !tween.IsAlive()) continue;
    try {
      tween.Advance(Time::Delta());
    } catch (const std::exception& error) {
      // A fault ends this tween alone; the others still get their frame.
      tween.killed = true;
      ReportFault(error.what(), &tween);
    }
  }
  // Tweens taken into a sequence leave here too; the sequence's items hold them from then on.
  std::erase_if(active, [](const auto& tween) { return tween->inSequence || !tween->IsAlive(); });
}

void ActiveTweens::Clear() { active.clear(); }
