#pragma once

#include "engine/prelude.h"

// Swells a node to `scale` and shrinks it back to 1, `seconds` each way, until the routine is stopped.
inline Routine CoPulse(Ref<Node> node, float scale, float seconds) {
  for (bool isSwelling = true;; isSwelling = !isSwelling) {
    Tween(node).Scale(isSwelling ? scale : 1, seconds);
    co_await Wait(seconds);
  }
}

// Ends a swell or a shake wherever it has got to.
inline void ComeToRest(Ref<Node> node) {
  Tweens::Kill(node);
  node->SetScale(1);
}
