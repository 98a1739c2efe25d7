/*
 * Works out a figure's pose from the rig's setup and a clip's values at a given time, blends it
 * with others and places it as one transform per bone. Bones and slots are matched by index, so
 * poses, clips and rig must belong together.
 */
#include "engine/skeleton/pose.h"

namespace {

// Needs at least one key, sorted by time. Times before the first key take its value. If the ease
// yields 0.25 between values 10 and 20, the result is 12.5.
float Sample(const std::vector<Clip::Key>& keys, float time) {
  const auto next = std::ranges::upper_bound(keys, time, {}, &Clip::Key::time);
  if (next == keys.begin()) return next->value;
  const Clip::Key& last = next[-1];
  if (next == keys.end() || last.ease == Ease::Unset) return last.value;
  return glm::mix(last.value, next->value, Evaluate(last.ease, (time - last.time) / (next->time - last.time)));
}

}  // namespace

Pose Pose::Setup(const Rig& rig) {
  Pose pose;
  for (const Rig::Bone& bone : rig.bones) pose.bones.push_back(bone.setup);
  for (const Rig::Slot& slot : rig.slots) pose.slots.push_back(slot.setup);
  return pose;
}

void Pose::Apply(const Clip& clip, float time) {
  for (const auto& channel : clip.bones) bones[channel.bone].*channel.property = Sample(channel.keys, time);
  for (const auto& channel : clip.alphas) slots[channel.slot].alpha = Sample(channel.keys, time);
  // Unlike the other channels, this one leaves the pose as it was until its first key.
  for (const auto& channel : clip.attachments) {
    if (time >= channel.keys.front().time)
      slots[channel.slot].attachment = static_cast<int>(Sample(channel.keys, time));
  }
}

// From 350 to 10 degrees the remainder is 20, so a weight of 0.5 gives 360, not 180. Attachments
// are taken over whole at any weight.
void Pose::BlendTowards(const Pose& other, float weight) {
  for (std::size_t i = 0; i < bones.size(); ++i) {
    BonePose& bone = bones[i];
    const BonePose& goal = other.bones[i];
    for (const auto property : {&BonePose::x, &BonePose::y, &BonePose::scaleX, &BonePose::scaleY}) {
      bone.*property = glm::mix(bone.*property, goal.*property, weight);
    }
    // The short way round, so that a clip which ends on a whole turn is not wound back.
    bone.rotation += std::remainder(goal.rotation - bone.rotation, 360.0f) * weight;
  }
  for (std::size_t i = 0; i < slots.size(); ++i) {
    slots[i] = {other.slots[i].attachment, glm::mix(slots[i].alpha, other.slots[i].alpha, weight)};
  }
}

void Pose::Place(const Rig& rig, const Affine& space, std::vector<Affine>& transforms) const {
  transforms.resize(bones.size());
  for (std::size_t i = 0; i < bones.size(); ++i) {
    const int parent = rig.bones[i].parent;
    // Reads the parent's finished result, so the rig must list parents before their children.
    transforms[i] = (parent < 0 ? space : transforms[parent]) * bones[i].ToAffine();
  }
}
