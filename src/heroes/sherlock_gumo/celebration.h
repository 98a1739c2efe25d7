#pragma once

#include "engine/prelude.h"

// Sets off the confetti figure with which each of Detective Gumo's games ends.
inline void Celebrate(Ref<SkeletonAnimation> confetti) {
  constexpr int BURST = 4;
  confetti->Loop(BURST);
}
