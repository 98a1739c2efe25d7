#pragma once

#include <string>

#include "engine/skeleton/skeleton_animation.h"

// Keeps its node on a bone of a figure, and turns it with the bone.
class BoneFollower final : public Component {
 public:
  void Describe(Fields& fields) override;

  Ref<SkeletonAnimation> skeleton;
  std::string bone;

 private:
  void OnLateUpdate() override;
};
