#pragma once

#include <filesystem>
#include <optional>
#include <string>

#include "playtest/player.h"

struct PlaytestOptions {
  std::optional<EheroType> scene;  // without one, tours
  int tours = 1;
  std::optional<float> seconds;  // of game time, after which play stops wherever it is
  PlayerKind player = PlayerKind::Bot;
  unsigned seed = 1;
  bool korean = false;
  std::filesystem::path trace, shots, stats;
  float shotEvery = 2;
  bool draw = false;
  bool whole = false;
};

// Plays the real game without a window, as fast as it can, in a fresh data folder. Returns what
// went wrong, or nothing if play reached its end in time with no fault.
std::optional<std::string> RunPlaytest(const PlaytestOptions& options);
