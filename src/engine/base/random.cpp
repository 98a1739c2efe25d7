#include "engine/base/random.h"

#include <random>

namespace {

// The standard's distributions differ between libraries, so only its generator is used.
std::mt19937 generator;

}  // namespace

void Random::Seed(std::uint32_t seed) { generator.seed(seed); }

int Random::Range(int min, int end) {
  if (end <= min) return min;
  const auto count = static_cast<std::uint64_t>(static_cast<std::int64_t>(end) - min);
  return static_cast<int>(min + static_cast<std::int64_t>((generator() * count) >> 32));
}

float Random::Range(float min, float max) {
  const double share = static_cast<double>(generator()) / std::mt19937::max();
  return static_cast<float>(min + (max - min) * share);
}
