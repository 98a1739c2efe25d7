#include "engine/platform/application.h"

#include <chrono>

#include "engine/base/log.h"
#include "engine/engine.h"
#include "engine/net/web_request.h"

namespace {

EngineOptions host;
bool isQuitting = false;

}  // namespace

void Application::Open(const EngineOptions& options) {
  host = options;
  isQuitting = false;
}

void Application::Quit() { isQuitting = true; }

bool Application::IsQuitting() { return isQuitting; }

void Application::OpenUrl(const std::string& url) {
  if (!IsWebAddress(url) && !url.starts_with("file://")) {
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
