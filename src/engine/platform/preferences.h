#pragma once

#include <filesystem>
#include <string>
#include <string_view>
#include <vector>

// Small values that outlive the process, in one JSON file in the player's data folder.
namespace Preferences {

bool HasKey(std::string_view key);
std::string GetString(std::string_view key, std::string_view fallback = "");
int GetInt(std::string_view key, int fallback = 0);
void SetString(std::string_view key, std::string_view value);
void SetInt(std::string_view key, int value);
void DeleteKey(std::string_view key);

// In the order of the keys' bytes.
std::vector<std::string> KeysStartingWith(std::string_view prefix);

// Writes now. Changes are also written at the end of their frame, and a write that failed is
// tried again every two seconds and once more when the game ends.
void Save();

// The engine's side

// Reads the folder's file, setting a damaged one aside, and clears away what killed writes left
// there. With no folder, values last for this run only.
void Open(const std::filesystem::path& folder);
void SaveChanges();  // once a frame

}  // namespace Preferences
