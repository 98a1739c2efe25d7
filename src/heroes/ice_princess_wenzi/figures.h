#pragma once

#include "engine/prelude.h"

// The clips of Ice Princess Wenzi's cast, and what her games have them all do.
namespace IceFigures {

using Figure = Ref<SkeletonAnimation>;

enum class EAnimation { Idle = 1, LaiserReady, LaiserPlay, Happy, Angry, Worry, Walk, SeriousWalk };
enum class EFriendAnimation { Idle = 1, Cheer };
enum class EGiantAnimation { Idle = 1, Walk, Freeze, Frozen };

inline constexpr int EFFECT_CLIP = 1;
inline constexpr float ENTRANCE_DELAY = 1.5f;  // from a game's start to Wenzi's entrance

// Wenzi marches to `x`, with audible steps, and stands there.
Routine CoWalkIn(Figure wenzi, float x, float seconds);

// One second of joy under the touch lock, for a step on the way.
Routine CoCheer(Figure wenzi, Figure blimo, Figure nuvaki);

// The full-screen celebration.
void HideCelebration(Figure effect);
void ShowCelebration(Figure effect);

// Loops a clip of the giant's, with audible steps.
void LoopGiant(Figure giant, EGiantAnimation clip);

// Where a hit bursts: near `target`, but never twice in one place.
Vec2 Scattered(Vec2 target);

// The direction from the hero to the finger in degrees: 0 is straight down and 90 to the right.
float AngleToTouch(const Node& hero);

}  // namespace IceFigures
