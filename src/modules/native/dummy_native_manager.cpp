/*
 * Stands in for the plug-in by logging the requests. Most go no further, but OpenWebView really
 * opens the page, and the two requests that a caller may wait on, the interstitial and the intro
 * video, are answered before they return.
 */
#include "modules/native/dummy_native_manager.h"

#include "engine/base/log.h"
#include "engine/platform/application.h"

namespace Dravo::Module::Native {

void DummyNativeManager::OnCreate() {
  Log::Info("DummyNativeManager created");
  Log::Info("DummyNativeManager Init()");
}

void DummyNativeManager::MoreApp(const std::string& identifier) {
  Log::Info("DummyNativeManager - MoreApp() {}", identifier);
}

void DummyNativeManager::ShowAppPage(const std::string& identifier) {
  Log::Info("DummyNativeManager - ShowAppPage() {}", identifier);
}

void DummyNativeManager::BannerAd(std::string_view action) { Log::Info("DummyNativeManager - BannerAd() {}", action); }

void DummyNativeManager::InterstitialAd(std::string_view action, Callback<> onClosed) {
  Log::Info("DummyNativeManager - InterstitialAd() {}", action);
  // Runs whatever the action is, and before this method returns, so the caller must be ready for
  // it when it asks.
  onClosed();
}

void DummyNativeManager::OpenWebView(const std::string& url) {
  Log::Info("DummyNativeManager - OpenWebView() {}", url);
  Application::OpenUrl(url);
}

void DummyNativeManager::ShowYoutube(const std::string& url) { Log::Info("DummyNativeManager - ShowYoutube({})", url); }

void DummyNativeManager::OpenWebAppView(const std::string& url) {
  Log::Info("DummyNativeManager - OpenWebAppView({})", url);
}

void DummyNativeManager::ShowIntroVideo() {
  Log::Info("DummyNativeManager - ShowIntroVideo()");
  // Raised during the call itself: a listener added after ShowIntroVideo returns misses it.
  introVideoEvent.Raise();
}

void DummyNativeManager::SetLocalPush(std::string_view, std::string_view, std::string_view, float, float, bool) {
  Log::Info("DummyNativeManager - SetLocalPush()");
}

void DummyNativeManager::PopupApp(std::string_view appId) { Log::Info("DummyNativeManager - PopupApp({})", appId); }

}  // namespace Dravo::Module::Native
