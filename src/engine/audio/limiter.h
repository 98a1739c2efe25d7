#pragma once

#include <span>

// Turns the mix down for a moment when many sounds together would pass full scale.
class Limiter {
 public:
  static constexpr float CEILING = 0.95f;

  // The channels may be interleaved: they share one gain.
  void Process(std::span<float> samples);

 private:
  float _gain = 1;
};
