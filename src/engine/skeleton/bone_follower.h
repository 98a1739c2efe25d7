#pragma once

#include <string>

#include "engine/skeleton/skeleton_animation.h"

// Keeps its node on a bone of a figure.
class BoneFollower final : public Component {
 public:
  void Describe(Fields& fields) override;

  Ref<SkeletonAnimation> skeleton;
  std::string bone;
  bool followRotation = true;
  bool followScale = false;

 private:
  void OnLateUpdate() override;
};
