#pragma once

#include <cstdint>
#include <filesystem>
#include <string>
#include <string_view>

struct EngineOptions;

// What the game asks of the system around it.
namespace Application {

// Ends the game after this frame.
void Quit();
bool IsQuitting();

// The one rule for what may be handed to the system: a web page (IsWebPage), or an address that
// the game allowed itself, such as a page that ships with it.
bool MayOpenUrl(std::string_view url);
void AllowUrl(std::string url);  // until the engine ends

// Shows an address in the system's browser, if MayOpenUrl allows it; a refusal is logged.
void OpenUrl(const std::string& url);

// The English name of the player's language, such as "Korean".
const std::string& SystemLanguage();

// Where the game may keep files.
const std::filesystem::path& PersistentDataPath();

std::int64_t UnixMilliseconds();

// The engine's side

void Open(const EngineOptions& options);

}  // namespace Application
