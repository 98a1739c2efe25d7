/*
 * Small tweened moves and checks shared by the figures of the throwing game; each routine returns
 * when its motion is over.
 */
#include "heroes/bat_gumo/peekaboo.h"

#include "heroes/bat_gumo/game3.h"

Routine CoPopUp(Ref<Node> figure) {
  Tween(figure).Jump({0, 100}, 10, 1, 0.5f).Relative();
  co_await Wait(0.5f);
}

// Not relative, unlike the others: it goes to y -15 itself.
Routine CoDuck(Ref<Node> figure) { co_await Tween(figure).MoveY(-15, 0.1f); }

Routine CoReel(Ref<Node> figure, bool toTheLeft) {
  // To the left it hops 30 and then 15, ending 45 away at its old height.
  const float direction = toTheLeft ? -1 : 1;
  co_await Tween(figure).Jump({30 * direction, 0}, 30, 1, 0.25f).Relative();
  co_await Tween(figure).Jump({15 * direction, 0}, 10, 1, 0.15f).Relative();
}

void CheerGumo(SkeletonAnimation& gumo, bool toTheLeft) {
  using enum BatMan_Game3::EGumoAnimation;
  gumo.Play(toTheLeft ? LeftHappy : RightHappy).ThenLoop(toTheLeft ? LeftIdle : RightIdle);
}

bool IsShuriken(const Collider& other) { return other.GetNode().NameContains("Shuriken"); }
