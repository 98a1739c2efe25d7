#include "engine/skeleton/skeleton_data.h"

#include <string>
#include <unordered_map>

#include "engine/resources/resources.h"
#include "engine/skeleton/rig.h"

namespace {

std::unordered_map<std::string, SkeletonDataPtr> cache;

}  // namespace

SkeletonDataPtr SkeletonData::Load(std::string_view path) {
  std::string name(Resources::Normalize(path));
  if (!name.ends_with(SUFFIX)) name += SUFFIX;
  if (const auto cached = cache.find(name); cached != cache.end()) return cached->second;

  auto data = std::make_shared<SkeletonData>();
  data->_rig = std::make_shared<Rig>(name, Resources::Read(name + ".json"));
  return cache[name] = data;
}

void SkeletonData::ClearCache() { cache.clear(); }
