#pragma once

#include <filesystem>
#include <fstream>
#include <nlohmann/json_fwd.hpp>
#include <string_view>

#include "engine/base/ref.h"

// Writes what happens in the game as JSON lines: scene, start, sound, game_end and error.
class Trace : public Object {
 public:
  explicit Trace(const std::filesystem::path& file);

 private:
  void Write(std::string_view event, std::string_view name, nlohmann::ordered_json extra);

  std::ofstream _file;
};
