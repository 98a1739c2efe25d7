#pragma once

#include <cstdint>
#include <filesystem>
#include <string>

struct EngineOptions;

// What the game asks of the system around it.
namespace Application {

// Ends the game after this frame.
void Quit();
bool IsQuitting();

// Shows an http, https or file address in the system's browser. Check addresses that come from
// outside with IsWebAddress first.
void OpenUrl(const std::string& url);

// The English name of the player's language, such as "Korean".
const std::string& SystemLanguage();

// Where the game may keep files.
const std::filesystem::path& PersistentDataPath();

std::int64_t UnixMilliseconds();

// The engine's side

void Open(const EngineOptions& options);

}  // namespace Application
