#pragma once

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/base/math.h"
#include "engine/render/sprite.h"
#include "engine/tween/ease.h"

// The inside of a SkeletonData (docs/content.md). Bones, slots and attachments go by index.

inline constexpr int NO_ATTACHMENT = -1;

struct BonePose {
  float x = 0, y = 0, rotation = 0, scaleX = 1, scaleY = 1;

  Affine ToAffine() const { return Affine::From({x, y}, rotation, {scaleX, scaleY}); }
};

struct SlotPose {
  int attachment = NO_ATTACHMENT;
  float alpha = 1;
};

struct Clip {
  struct Key {
    float time, value;
    Ease ease;  // Unset holds the value until the next key
  };
  struct BoneChannel {
    int bone;
    float BonePose::*property;
    std::vector<Key> keys;  // with the setup pose worked in
  };
  struct SlotChannel {
    int slot;
    std::vector<Key> keys;
  };
  struct NamedEvent {
    float time;
    std::string name;
  };

  std::string name;
  float duration = 0;
  std::vector<BoneChannel> bones;
  std::vector<SlotChannel> alphas;
  std::vector<SlotChannel> attachments;  // values are attachment indexes
  std::vector<NamedEvent> events;
};

struct Rig {
  static constexpr std::string_view DEFAULT_SKIN = "default";

  struct Bone {
    std::string name;
    int parent;  // negative for a root
    BonePose setup;
  };
  struct Slot {
    std::string name;
    int bone;
    SlotPose setup;
    std::map<std::string, int, std::less<>> attachments;  // those of every skin
  };
  struct Part {
    SpritePtr sprite;  // null where a skin has no picture for an attachment
    Affine placement;
  };
  using Skin = std::vector<Part>;  // by attachment

  // Reads a baked figure from its file's unpacked bytes, and throws, naming `path`, if they are damaged.
  Rig(std::string path, std::string_view file);

  // These throw when the figure has no such thing.
  int FindBone(std::string_view name) const;
  int FindSlot(std::string_view name) const;
  int FindAttachment(int slot, std::string_view name) const;
  const Skin& FindSkin(std::string_view name) const;
  const Clip& FindClip(std::string_view name) const;

  std::string path;
  Rect bounds;
  std::vector<Bone> bones;
  std::vector<Slot> slots;
  int attachmentCount = 0;
  std::map<std::string, Skin, std::less<>> skins;
  std::map<std::string, Clip, std::less<>> clips;
};
