/*
 * Keeps the game's time, which `BeginFrame` moves on by one scaled frame. `NextFixedStep` then
 * pays that time out in fixed steps and must be called until it returns false, or `Delta` would go
 * on answering FIXED_STEP.
 */
#include "engine/base/time.h"

#include <algorithm>

#include "engine/base/clock.h"

namespace {

struct State {
  std::uint64_t frame = 0;
  double now = 0;
  double unstepped = 0;  // game time that no fixed step has covered yet
  float delta = 0;
  float scale = 1;
  bool inFixedStep = false;
} state;

}  // namespace

float Time::Delta() { return state.inFixedStep ? FIXED_STEP : state.delta; }
double Time::Now() { return state.now; }
double Time::Unscaled() { return static_cast<double>(state.frame) * FRAME; }
std::uint64_t Time::Frame() { return state.frame; }
float Time::Scale() { return state.scale; }
void Time::SetScale(float scale) { state.scale = std::max(scale, 0.0f); }

void Clock::Reset() { state = {}; }

void Clock::BeginFrame() {
  ++state.frame;
  state.delta = Time::FRAME * state.scale;
  state.now += state.delta;
  state.unstepped += state.delta;
}

// At scale 1 the first frame leaves 0.0167 s, too little for a step; the second makes it 0.0333,
// which gives one step and keeps 0.0133 for later.
bool Clock::NextFixedStep() {
  state.inFixedStep = Time::HasReached(state.unstepped, Time::FIXED_STEP);
  if (state.inFixedStep) state.unstepped -= Time::FIXED_STEP;
  return state.inFixedStep;
}
