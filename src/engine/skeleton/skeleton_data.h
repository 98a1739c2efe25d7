#pragma once

#include <memory>
#include <string_view>

struct Rig;

// A baked figure: bones, slots, skins and clips, shared by all who show it.
class SkeletonData {
 public:
  static constexpr std::string_view SUFFIX = "_SkeletonData";

  // The path may leave SUFFIX out. Throws when there is no such figure.
  static std::shared_ptr<const SkeletonData> Load(std::string_view path);

  // The engine's side

  static void ClearCache();
  const Rig& GetRig() const { return *_rig; }

 private:
  std::shared_ptr<const Rig> _rig;
};

using SkeletonDataPtr = std::shared_ptr<const SkeletonData>;
