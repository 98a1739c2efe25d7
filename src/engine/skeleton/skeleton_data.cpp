/*
 * Loads figures and caches them under their normalised names, so that one path gives one shared
 * SkeletonData. The lock is not held while a file is read, so loading one figure doesn't hold up
 * another.
 */
#include "engine/skeleton/skeleton_data.h"

#include <mutex>
#include <string>
#include <unordered_map>

#include "engine/resources/packed_file.h"
#include "engine/resources/resources.h"
#include "engine/skeleton/rig.h"

namespace {

std::mutex cacheLock;  // a scene's figures are read in the background
std::unordered_map<std::string, SkeletonDataPtr> cache;

}  // namespace

SkeletonDataPtr SkeletonData::Load(std::string_view path) {
  std::string name(Resources::Normalize(path));
  if (!name.ends_with(SUFFIX)) name += SUFFIX;
  {
    const std::scoped_lock lock(cacheLock);
    if (const auto cached = cache.find(name); cached != cache.end()) return cached->second;
  }

  auto data = std::make_shared<SkeletonData>();
  data->_rig = std::make_shared<Rig>(name, PackedFile(name + ".rig.zst").ReadToEnd());
  const std::scoped_lock lock(cacheLock);
  // If two threads read the same figure at once, emplace keeps the first and both return it.
  return cache.emplace(name, data).first->second;
}

void SkeletonData::ClearCache() {
  const std::scoped_lock lock(cacheLock);
  cache.clear();
}
