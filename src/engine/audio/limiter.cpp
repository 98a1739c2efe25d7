#include "engine/audio/limiter.h"

#include <cmath>

namespace {

// The share of the lost gain that each sample wins back: about a tenth of a second in stereo.
constexpr float RECOVERY = 1.0f / 8000;

}  // namespace

void Limiter::Process(std::span<float> samples) {
  for (float& sample : samples) {
    _gain += (1 - _gain) * RECOVERY;
    if (std::abs(sample) * _gain > CEILING) _gain = CEILING / std::abs(sample);
    sample *= _gain;
  }
}
