/*
 * Turns a patrolling crocodile to face the way it moves, and halts its path while it bites.
 */
#include "heroes/sherlock_gumo/crocodile.h"

#include "engine/tween/path_tween.h"

void SherlockGumo_Crocodile::Bite() {
  GetNode().Get<PathTween>()->Pause();
  GetNode().Get<SkeletonAnimation>()->Play(EAnimation::Bite).ThenLoop(EAnimation::Swim);
}

void SherlockGumo_Crocodile::SwimOn() { GetNode().Get<PathTween>()->Play(); }

void SherlockGumo_Crocodile::FlipX() {
  constexpr float HEIGHT_SCALE = 0.9f;
  GetNode().SetScale({-GetNode().Scale().x, HEIGHT_SCALE});
}

void SherlockGumo_Crocodile::OnLateUpdate() {
  const float x = GetNode().X();
  // Positive scale faces left, so a move of +5 at scale 1 is backwards and flips it. Standing
  // still gives 0 and keeps the facing.
  const bool swimsBackwards = (x - std::exchange(_lastX, x)) * GetNode().Scale().x > 0;
  if (swimsBackwards) FlipX();
}
