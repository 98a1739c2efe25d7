/*
 * Plays one matching set of animations, strong or not, on the clouds and the bolt. The clouds go
 * back to looping Idle afterwards, while nothing is queued for the bolt.
 */
#pragma once

#include "engine/prelude.h"

// Makes the clouds rumble and the bolt strike, once.
inline void PlayThunder(const std::vector<Ref<Node>>& clouds, Ref<SkeletonAnimation> bolt, bool isStrong) {
  enum class ECloudAnimation { Idle = 1, Thunder, StrongThunder };
  enum class EBoltAnimation { Thin = 1, Strong };

  for (const Ref<Node>& cloud : clouds) {
    cloud->Get<SkeletonAnimation>()
        ->Play(isStrong ? ECloudAnimation::StrongThunder : ECloudAnimation::Thunder)
        .ThenLoop(ECloudAnimation::Idle);
  }
  bolt->Play(isStrong ? EBoltAnimation::Strong : EBoltAnimation::Thin);
}
