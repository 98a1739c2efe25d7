#pragma once

#include <filesystem>
#include <optional>
#include <string>
#include <string_view>

namespace Files {

std::optional<std::string> Read(const std::filesystem::path& file);

// Writes under a temporary name and renames, so the file is never seen half written.
bool Write(const std::filesystem::path& file, std::string_view bytes);

// Removes what writes into the folder left behind when their process was killed midway.
void RemoveStaleTemporaries(const std::filesystem::path& folder);

}  // namespace Files
