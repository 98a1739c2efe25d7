// A baked figure's file, once unpacked. A figure that reads without an EngineError must then pose and draw as
// the game does: every clip at its start, middle and end, each bone placed after its parent, and each slot's
// part found in every skin.
#include "engine/base/fault.h"
#include "engine/skeleton/pose.h"
#include "engine/skeleton/rig.h"
#include "fuzz_target.h"

void ReadInput(std::string_view bytes) {
  try {
    const Rig rig("Skeletons/Game/fuzzed_SkeletonData", std::string(bytes));
    Pose pose = Pose::Setup(rig);
    std::vector<Affine> bones;
    for (const auto& [name, clip] : rig.clips) {
      for (const float time : {0.0f, clip.duration / 2, clip.duration}) {
        pose.Apply(clip, time);
        pose.Place(rig, Affine::From({0, 0}, 0, {1, 1}), bones);
        for (std::size_t i = 0; i < pose.slots.size(); ++i) {
          if (pose.slots[i].attachment == NO_ATTACHMENT) continue;
          for (const auto& [skinName, skin] : rig.skins) {
            const Rig::Part& part = skin[pose.slots[i].attachment];
            if (part.sprite) (void)(bones[rig.slots[i].bone] * part.placement);
          }
        }
      }
    }
  } catch (const EngineError&) {
  }
}
