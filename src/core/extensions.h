#pragma once

#include "engine/tween/sequence.h"

namespace Extensions {

// Runs `action`, if there is one, after `time` game seconds.
inline void Invoke(const Callback<>& action, float time) {
  if (action) After(action.GetOwner(), time, action);
}

}  // namespace Extensions
