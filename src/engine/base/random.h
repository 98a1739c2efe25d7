#pragma once

#include <cstdint>
#include <iterator>

// The one source of chance. The same seed gives the same game on every platform.
namespace Random {

void Seed(std::uint32_t seed);

// A whole number from `min` up to, but not including, `end`; `min` when the range is empty.
int Range(int min, int end);

// A real number between the two ends.
float Range(float min, float max);

template <class List>
const auto& Pick(const List& list) {
  return list.at(Range(0, static_cast<int>(std::size(list))));
}

}  // namespace Random
