/*
 * Moves the scenery: the star routine ends once each star is looping, while the floating one runs
 * until it is stopped.
 */
#include "heroes/captain_surri/scenery.h"

Routine CoStarBlingAction(Ref<Node> starParent) {
  for (const Ref<Node>& star : starParent->Children()) {
    star->Get<SkeletonAnimation>()->Loop("1");
    co_await Wait(0.2f);
  }
}

Routine CoScaleLoopObject(Ref<Node> piece, float rise) {
  constexpr float LEG_TIME = 2.5f;
  for (;; rise = -rise) {
    // Relative, so a rise of 15 followed by -15 brings the piece back.
    Tween(piece).MoveY(rise, LEG_TIME).Relative();
    co_await Wait(LEG_TIME);
  }
}
