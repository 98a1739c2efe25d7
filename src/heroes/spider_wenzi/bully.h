#pragma once

#include "engine/prelude.h"

// An imp in a window of the tower. It has no behaviour of its own: the climb and the climber work on its node.
namespace Bully {

enum class EAnimation { Lurk = 1, Laugh };

inline constexpr int FIGURE_CHILD_NUM = 1;
inline constexpr int PASS_CHECK_CHILD_NUM = 3;
inline constexpr int WINDOW_BREAK_ANIMATION_CHILD_NUM = 4;

// The name of one that has been dodged or has had its bump, and may be cleared away.
inline constexpr char PASSED_NAME[] = "passEnemy";

inline Ref<SkeletonAnimation> Figure(const Node& bully) {
  return bully.Child(FIGURE_CHILD_NUM)->Get<SkeletonAnimation>();
}

// Takes its colliders away: it can neither bump into the climber nor be dodged any more.
inline void Disarm(const Node& bully) {
  if (const Ref<CircleCollider> collider = bully.Get<CircleCollider>()) collider->Destroy();
  bully.Child(PASS_CHECK_CHILD_NUM)->SetActive(false);
}

}  // namespace Bully
