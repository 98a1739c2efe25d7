#pragma once

#include <cstdint>

// The game's clock. It advances by whole frames, whatever the display does.
namespace Time {

inline constexpr float FRAME = 1.0f / 60;
inline constexpr float FIXED_STEP = 0.02f;

// Game seconds in this frame; FIXED_STEP inside a fixed step.
float Delta();

// Game seconds since the start.
double Now();

// Seconds since the start that the time scale has not touched.
double Unscaled();
std::uint64_t Frame();

// 0 stops game time. A change takes effect with the next frame.
float Scale();
void SetScale(float scale);

// The one test for "this much time has passed", so that waits and tweens agree on the frame.
inline bool HasReached(double elapsed, double duration) {
  constexpr double ROUNDING = 1e-5;
  return elapsed >= duration - ROUNDING;
}

}  // namespace Time
