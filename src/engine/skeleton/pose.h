#pragma once

#include <vector>

#include "engine/skeleton/rig.h"

// Where every bone of a figure is, and what every slot shows.
struct Pose {
  static Pose Setup(const Rig& rig);

  // Overwrites whatever the clip keys.
  void Apply(const Clip& clip, float time);

  // Moves part of the way to another pose, and takes its attachments.
  void BlendTowards(const Pose& other, float weight);

  // Each bone's transform, within `space`.
  void Place(const Rig& rig, const Affine& space, std::vector<Affine>& transforms) const;

  std::vector<BonePose> bones;
  std::vector<SlotPose> slots;
};
