#pragma once

#include <filesystem>
#include <fstream>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <vector>

#include "modules/sound/source_data.h"

// Writes what happens in the game as JSON lines: scene, start, sound, sound_end, game_end and error.
// "t" is game time. Sounds keep the player's time whatever the game's speed, and that is "frame".
class Trace : public Object {
 public:
  explicit Trace(const std::filesystem::path& file);

  // Call after each frame: it notices the sounds that have ended or were stopped.
  void Update();

 private:
  struct Playing {
    Ref<SourceData> sound;
    std::string key;
    std::uint64_t firstFrame;
  };

  void Write(std::string_view event, std::string_view name, nlohmann::ordered_json extra);

  std::ofstream _file;
  std::vector<Playing> _playing;
};
