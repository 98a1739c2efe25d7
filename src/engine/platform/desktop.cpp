/*
 * Asks SDL for the user's language and folders and for opening addresses. A failed SDL call leads
 * to a fallback value or a log line.
 */
#include "engine/platform/desktop.h"

#include <SDL.h>

#include <memory>
#include <string_view>
#include <utility>

#include "engine/base/log.h"

namespace {

// Memory that SDL hands over must go back through SDL_free, on early returns too.
template <class T>
using SdlOwned = std::unique_ptr<T, decltype(&SDL_free)>;

constexpr std::pair<std::string_view, const char*> LANGUAGE_NAMES[] = {
    {"de", "German"},  {"en", "English"},    {"es", "Spanish"}, {"fr", "French"},     {"id", "Indonesian"},
    {"it", "Italian"}, {"ja", "Japanese"},   {"ko", "Korean"},  {"pt", "Portuguese"}, {"ru", "Russian"},
    {"th", "Thai"},    {"vi", "Vietnamese"}, {"zh", "Chinese"},
};

}  // namespace

std::string Desktop::SystemLanguage() {
  const SdlOwned<SDL_Locale> locales(SDL_GetPreferredLocales(), SDL_free);
  // SDL ends its list with a null language, so a null in the first entry means an empty list.
  if (!locales || !locales->language) return "English";
  // SDL keeps the country apart from the language, so "pt" serves Brazil and Portugal alike.
  for (const auto& [code, name] : LANGUAGE_NAMES) {
    if (code == locales->language) return name;
  }
  return "Unknown";
}

std::filesystem::path Desktop::DataFolder(const std::string& program) {
  const SdlOwned<char> folder(SDL_GetPrefPath("", program.c_str()), SDL_free);
  if (folder) return folder.get();
  Log::Warning("nothing will be saved: {}", SDL_GetError());
  return {};
}

std::filesystem::path Desktop::ProgramFolder() {
  const SdlOwned<char> folder(SDL_GetBasePath(), SDL_free);
  // SDL's path ends in a separator, which parent_path strips: "/opt/game/" becomes "/opt/game".
  return folder ? std::filesystem::path(folder.get()).parent_path() : std::filesystem::current_path();
}

void Desktop::OpenUrl(const std::string& url) {
  if (SDL_OpenURL(url.c_str()) != 0) Log::Error("cannot open {}: {}", url, SDL_GetError());
}
