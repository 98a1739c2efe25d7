#pragma once

#include "engine/base/time.h"

// The home popup pauses a game by stopping time. Routines still run behind it, and the frame in which
// it opens still has its full length, so a wait can end there.
inline bool IsGamePaused() { return Time::Scale() == 0; }

// Slow motion and speed-ups. It never starts time behind the popup, whose closing sets the speed to 1.
inline void SetGameSpeed(float scale) {
  if (!IsGamePaused()) Time::SetScale(scale);
}
