#pragma once

#include "engine/prelude.h"

// How a figure leaves at the end of a game: it crouches, holds still, and springs off the screen.
struct SquashAndLeap {
  float squashScale;
  float dip;  // negative is down
  float squashTime;
  float holdTime;  // counted from the start of the squash
  float stretchScale;
  Vec2 leap;
  float leapTime;
  float waitAfter;
  bool fromSetupPose = true;  // first stops the figure's animations
};

Routine CoSquashAndLeap(Ref<Node> figure, SquashAndLeap exit);
