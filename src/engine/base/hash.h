#pragma once

#include <cstdint>

// Mixes `value` into `sum` so that the order counts, for sums that tell whether things are the same.
inline std::uint64_t Mix(std::uint64_t sum, std::uint64_t value) {
  sum = (sum ^ value) * 0x9e3779b97f4a7c15;
  return sum ^ (sum >> 29);
}
