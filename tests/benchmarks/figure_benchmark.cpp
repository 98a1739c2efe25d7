// What reading the baked figures costs: every figure of the game, from its packed file to the rig that is
// drawn from it, on one thread, with the pictures that its parts show already known.

#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/engine.h"
#include "engine/skeleton/skeleton_data.h"
#include "support/baked_data.h"

namespace {

// Each figure's path, as a scene names it.
std::vector<std::string> BakedFigures() {
  std::vector<std::string> paths;
  const std::filesystem::path folder = BakedDataFolder();
  for (const auto& file : std::filesystem::recursive_directory_iterator(folder / "Skeletons")) {
    const std::string path = std::filesystem::relative(file.path(), folder).generic_string();
    if (const auto end = path.find(SkeletonData::SUFFIX); end != std::string::npos)
      paths.push_back(path.substr(0, end));
  }
  std::ranges::sort(paths);
  return paths;
}

void ReadEveryFigure(benchmark::State& state) {
  Engine engine({.resourceFolder = BakedDataFolder()});
  const std::vector<std::string> paths = BakedFigures();
  for (const std::string& path : paths) SkeletonData::Load(path);
  for ([[maybe_unused]] auto round : state) {
    SkeletonData::ClearCache();
    for (const std::string& path : paths) benchmark::DoNotOptimize(SkeletonData::Load(path));
  }
  state.counters["figures"] = static_cast<double>(paths.size());
}

BENCHMARK(ReadEveryFigure)->Unit(benchmark::kMillisecond);

}  // namespace
