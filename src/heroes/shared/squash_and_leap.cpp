/*
 * Plays a figure's exit in two stages, each starting a scale and a move together.
 */
#include "heroes/shared/squash_and_leap.h"

Routine CoSquashAndLeap(Ref<Node> figure, SquashAndLeap exit) {
  constexpr float STRETCH_TIME = 0.2f;

  if (exit.fromSetupPose) figure->Get<SkeletonAnimation>()->Reset();
  Tween(figure).ScaleY(exit.squashScale, exit.squashTime).With(Ease::Flash);
  Tween(figure).MoveY(exit.dip, exit.squashTime).Relative();
  // With squashTime 0.3, a holdTime of 0.5 leaves 0.2 seconds of stillness.
  co_await Wait(exit.holdTime);

  Tween(figure).ScaleY(exit.stretchScale, STRETCH_TIME);
  Tween(figure).Move(exit.leap, exit.leapTime).Relative();
  co_await Wait(exit.waitAfter);
}
