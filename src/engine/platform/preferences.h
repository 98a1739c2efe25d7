#pragma once

#include <filesystem>
#include <string>
#include <string_view>

// Small values that outlive the process, in one JSON file in the player's data folder.
namespace Preferences {

bool HasKey(std::string_view key);
std::string GetString(std::string_view key, std::string_view fallback = "");
int GetInt(std::string_view key, int fallback = 0);
void SetString(std::string_view key, std::string_view value);
void SetInt(std::string_view key, int value);
void DeleteKey(std::string_view key);

// Writes now. Changes are also written at the end of their frame.
void Save();

// The engine's side

// Reads the folder's file, setting a damaged one aside. With no folder, values last for this run only.
void Open(const std::filesystem::path& folder);
void SaveChanges();

}  // namespace Preferences
