#pragma once

#include <array>
#include <charconv>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "engine/base/random.h"

// What is taken in a game whose characters come and go. A game keeps one of these for its slots
// (holes, buildings, windows) and one for the kinds of character that may be out only once at a time,
// and clears both when it starts. An occupant's node is named after its slot.
template <int COUNT>
class SlotOccupancy {
 public:
  static std::string NameOf(int slot) { return std::to_string(slot); }

  // Nothing for a name that is no slot.
  static std::optional<int> SlotNamed(std::string_view name) {
    const char* const end = name.data() + name.size();
    int slot = 0;
    const auto [rest, error] = std::from_chars(name.data(), end, slot);
    if (error != std::errc() || rest != end || slot < 0 || slot >= COUNT) return std::nullopt;
    return slot;
  }

  bool operator[](int slot) const { return _isTaken.at(slot); }

  void Take(int slot) { _isTaken.at(slot) = true; }
  void Free(int slot) { _isTaken.at(slot) = false; }
  void Clear() { _isTaken.fill(false); }

  // Takes a free slot by chance. There must be one.
  int TakeAny() {
    for (;;) {
      const int slot = Random::Range(0, COUNT);
      if (!std::exchange(_isTaken.at(slot), true)) return slot;
    }
  }

  // For an occupant that leaves. A name that is no slot frees nothing.
  void FreeNamed(std::string_view name) {
    if (const std::optional<int> slot = SlotNamed(name)) Free(*slot);
  }

 private:
  std::array<bool, COUNT> _isTaken{};
};
