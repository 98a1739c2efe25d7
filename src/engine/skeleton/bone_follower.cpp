/*
 * Places its node in each late update by taking the bone's transform into world space and from
 * there into the space of the node's parent.
 */
#include "engine/skeleton/bone_follower.h"

#include "engine/scene/fields.h"

void BoneFollower::Describe(Fields& fields) {
  fields.Required("skeleton", skeleton);
  fields.Required("bone", bone);
}

void BoneFollower::OnLateUpdate() {
  if (!skeleton) return;
  Node& node = GetNode();
  const Affine inWorld = skeleton->GetNode().WorldTransform() * skeleton->BoneTransform(bone);
  const Ref<Node> parent = node.Parent();
  // SetPosition and SetRotation take values local to the parent.
  const Affine local = parent ? parent->WorldTransform().Inverse() * inWorld : inWorld;

  node.SetPosition(local.origin);
  // Measured on the y axis, which mirroring leaves upright.
  node.SetRotation(std::atan2(-local.yAxis.x, local.yAxis.y) * DEGREES_PER_RADIAN);
}
