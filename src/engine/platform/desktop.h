#pragma once

#include <filesystem>
#include <string>

// What a desktop system puts into EngineOptions.
namespace Desktop {

// The English name of the user's first language; "Unknown" for one that is not in our list.
std::string SystemLanguage();

// The user's folder for this program's files, created if need be. Empty when there can be none.
std::filesystem::path DataFolder(const std::string& program);

// The folder that holds the running program.
std::filesystem::path ProgramFolder();

void OpenUrl(const std::string& url);

}  // namespace Desktop
