// The preferences file in the player's data folder, read as the game reads it at its start. A file that is read
// must be written again whole: after a save, the same keys come back with the same values.
#include "engine/platform/preferences.h"

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <stdexcept>

#include "fuzz_target.h"
#include "support/temporary_folder.h"

namespace {

std::vector<std::pair<std::string, std::string>> Values() {
  std::vector<std::pair<std::string, std::string>> values;
  for (const std::string& key : Preferences::KeysStartingWith("")) {
    values.emplace_back(key, Preferences::GetString(key) + "/" + std::to_string(Preferences::GetInt(key, -1)));
  }
  return values;
}

}  // namespace

void ReadInput(std::string_view bytes) {
  static const TemporaryFolder folder;
  std::ofstream(folder.Path() / "preferences.json", std::ios::binary | std::ios::trunc)
      .write(bytes.data(), bytes.size());
  Preferences::Open(folder.Path());
  Preferences::SetInt("", 1);
  const auto written = Values();
  Preferences::Save();
  Preferences::Open(folder.Path());
  if (Values() != written) {
    std::fputs("the preferences came back changed\n", stderr);
    std::abort();
  }
}
