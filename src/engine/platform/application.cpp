/*
 * Holds, for the whole process, the host's options, the wish to quit and the addresses that the
 * game has allowed. Open resets all three, so an engine opened later in the same process starts
 * afresh.
 */
#include "engine/platform/application.h"

#include <chrono>
#include <set>

#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/net/web_request.h"

namespace {

EngineOptions host;
bool isQuitting = false;
std::set<std::string, std::less<>> allowedUrls;

}  // namespace

void Application::Open(const EngineOptions& options) {
  host = options;
  isQuitting = false;
  allowedUrls.clear();
}

void Application::Quit() { isQuitting = true; }

bool Application::IsQuitting() { return isQuitting; }

// An allowed address must match in full; beginning with one is not enough.
bool Application::MayOpenUrl(std::string_view url) { return IsWebPage(url) || allowedUrls.contains(url); }

void Application::AllowUrl(std::string url) { allowedUrls.insert(std::move(url)); }

// When the host gave no openUrl, a permitted address is passed over without a log line.
void Application::OpenUrl(const std::string& url) {
  if (!MayOpenUrl(url)) {
    Log::Error("\"{}\" is not an address that can be opened", url);
  } else if (host.openUrl) {
    host.openUrl(url);
  }
}

const std::string& Application::SystemLanguage() { return host.systemLanguage; }

const std::filesystem::path& Application::PersistentDataPath() { return host.playerDataFolder; }

std::int64_t Application::UnixMilliseconds() {
  using namespace std::chrono;
  return duration_cast<milliseconds>(system_clock::now().time_since_epoch()).count();
}
