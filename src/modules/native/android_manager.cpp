/*
 * Passes the game's requests to two plug-in objects by method name and turns the messages that
 * come back into state and callbacks. OnCreate looks up both objects and hands them the current
 * activity. The advert units are requested later, when OnInitAdmob arrives. Banner heights are
 * kept from messages for the layout to read, and the callback of an interstitial is held until
 * ClosedInterstitial.
 */
#include "modules/native/android_manager.h"

#include <charconv>

#include "engine/base/log.h"
#include "engine/platform/application.h"
#include "modules/common/settings.h"
#include "modules/native/plugin_names.h"

namespace Dravo::Module::Native {
namespace {

template <class T>
T ResultOr(const Interop::Value& result, T fallback) {
  // The type has to match exactly: an answer that holds another type gives the fallback, as does
  // the empty result of an absent plug-in object.
  const T* value = std::get_if<T>(&result);
  return value ? *value : fallback;
}

}  // namespace

AndroidManager::PluginObject::PluginObject(std::string_view className) {
  const Interop::Value instance = Interop::CurrentHost().CallStatic(className, "getInstance");
  if (const auto* handle = std::get_if<Interop::Handle>(&instance)) _handle = *handle;
}

Interop::Value AndroidManager::PluginObject::Call(std::string_view method, const Interop::Arguments& arguments,
                                                  std::string_view logLine) const {
  // Leaving before the log keeps the log from reporting calls that were not made.
  if (!_handle) return {};
  if (!logLine.empty()) Log::Write(Log::Level::Info, logLine);
  return Interop::CurrentHost().Call(*_handle, method, arguments);
}

void AndroidManager::OnCreate() {
  Log::Info("AndroidManager created");
  Log::Info("_____ AndroidManager Init()");
  const Interop::Value mainActivity = Interop::CurrentHost().GetStatic(Interop::PLAYER_CLASS, "currentActivity");
  _utilInstance = PluginObject(UTIL_CLASS);
  _admobManagerInstance = PluginObject(ADMOB_CLASS);
  _utilInstance.Call("init", {mainActivity}, "UtilInit() Call native android-method Init");
  _admobManagerInstance.Call("init", {mainActivity, false}, "AdmobInit() Call android-native method Init");
}

bool AndroidManager::RequireUtil() const {
  if (!_utilInstance) Log::Error("_utilInstance is Null");
  return static_cast<bool>(_utilInstance);
}

void AndroidManager::MoreApp(const std::string& identifier) { _utilInstance.Call("moreApp", {identifier}); }

void AndroidManager::ShowAppPage(const std::string& identifier) { _utilInstance.Call("showAppPage", {identifier}); }

void AndroidManager::BannerAd(std::string_view action) {
  if (action == "on") {
    _admobManagerInstance.Call("showBannerView", {}, "ShowBannerAd() Call native android-method ShowBannerAd");
  } else if (action == "off") {
    _admobManagerInstance.Call("hideBannerView", {}, "HideBannerAd() Call native android-method HIdeBanner");
  }
}

void AndroidManager::InterstitialAd(std::string_view action, Callback<> onClosed) {
  if (action != "on") return;
  if (!_admobManagerInstance) {
    Log::Error(">> _admobManagerInstance is Null");
    // No closing message can come without the plug-in, so the caller is answered now and can go
    // on.
    return onClosed();
  }
  // Stored before the call, so that the callback is in place whenever the closing message arrives.
  _interstitialAdClosed = std::move(onClosed);
  const std::string& unit = Settings::Current().interstitialId;
  Log::Info(">> ShowInterstitialAd() Call native android-method showInterstitial");
  _admobManagerInstance.Call("showInterstitial", {unit}, unit);
}

float AndroidManager::GetBannerHeight() const { return static_cast<float>(_bannerPixelHeight) * 0.5f; }

float AndroidManager::GetBannerHeight(float unitHeight, float screenHeight) const {
  // The banner's share of the screen, times twice unitHeight. With unitHeight 5, a banner of 192
  // pixels on a screen of 1920 gives 2 * 5 * 0.1 = 1. screenHeight must not be 0.
  return 2 * unitHeight * (static_cast<float>(_bannerPixelHeight) / screenHeight);
}

void AndroidManager::OpenWebView(const std::string& url) {
  if (RequireUtil() && Application::MayOpenUrl(url)) _utilInstance.Call("openWebView", {url});
}

int AndroidManager::GetVersionCode() {
  const int version =
      ResultOr(_utilInstance.Call("getVersion", {}, "GetVersionCode() Call native android-method getVersion"), 0);
  Log::Info("version : {}", version);
  return version;
}

void AndroidManager::ShowYoutube(const std::string& url) {
  if (Application::MayOpenUrl(url)) _utilInstance.Call("showYoutube", {url});
}

void AndroidManager::OpenWebAppView(const std::string& url) {
  if (Application::MayOpenUrl(url)) _utilInstance.Call("openWebAppView", {url});
}

void AndroidManager::ShowIntroVideo() {
  if (RequireUtil()) {
    _utilInstance.Call("showIntroVideo");
  } else {
    // Listeners wait for the end of the video, so without a plug-in to play it the end is
    // announced at once.
    introVideoEvent.Raise();
  }
}

std::string AndroidManager::GetCountry() {
  // The type is spelled out because the literal would otherwise make T a const char*.
  return ResultOr<std::string>(
      _utilInstance.Call("getContury", {}, "GetCountry() Call native android-method getContury"), "AOS");
}

void AndroidManager::ShowCompanyPage() {
  _utilInstance.Call("showCompanyPage", {}, "ShowCompanyPage() Call native android-method showCompanyPage");
}

void AndroidManager::ShowAppPage() {
  _utilInstance.Call("showAppPage", {}, "ShowAppPage() Call native android-method showAppPage");
}

bool AndroidManager::IsWifiConnected() {
  return ResultOr(
      _utilInstance.Call("isWifiConnected", {}, "IsWifiConnected() Call native android-method isWifiConnected"), false);
}

void AndroidManager::OpenSetting() {
  _utilInstance.Call("openSetting", {}, "OpenSetting() Call native android-method openSetting");
}

void AndroidManager::OnMessage(std::string_view method, const std::string& argument) {
  if (method == "OnInitAdmob") {
    OnInitAdmob();
  } else if (method == "OnSuccessAddBanner" || method == "OnAdBannerOpen") {
    Log::Info("{} => bannerHeight : {}", method, argument);
    BannerHeight(argument);
  } else if (method == "BannerHeight") {
    BannerHeight(argument);
  } else if (method == "OnFailedAddBanner") {
    Log::Info("{} => msg : {}", method, argument);
    // Resets the stored height, so that both GetBannerHeight methods return 0 and no room is kept
    // for a banner that failed to load.
    BannerHeight("0");
  } else if (method == "OnAdBannerClicked" || method == "OnAdBannerClosed") {
    // Neither message changes the stored height; it stays until another height or a failure is
    // reported.
    Log::Info("{} => msg : {}", method, argument);
  } else if (method == "OpenInterstitial") {
    Log::Info("OpenInterstitial() Called by native android :{}", argument);
  } else if (method == "ClosedInterstitial") {
    ClosedInterstitial(argument);
  } else if (method == "OnIntroVideoFinished") {
    introVideoEvent.Raise();
  } else {
    Log::Warning("unknown message from the plug-in: {}", method);
  }
}

void AndroidManager::OnInitAdmob() {
  const Settings& settings = Settings::Current();
  // Runs on the plug-in's own report and not in OnCreate, so the units are requested only after
  // the advert object has announced itself.
  _admobManagerInstance.Call("addBanner", {settings.bannerId}, "AddBannerAd() Call native android-method addBanner");
  _admobManagerInstance.Call("loadInterstitial", {settings.interstitialId}, settings.interstitialId);
}

void AndroidManager::BannerHeight(std::string_view pixels) {
  Log::Info("BannerHeight() Called by native android");
  Log::Info("Banner Height : {}", pixels);
  int height = 0;
  const auto [end, error] = std::from_chars(pixels.data(), pixels.data() + pixels.size(), height);
  // Takes the number only if the whole text was read: "150" is stored, while "150px", an empty
  // text or a number too large for an int leaves the previous height as it was.
  if (error == std::errc() && end == pixels.data() + pixels.size()) _bannerPixelHeight = height;
}

void AndroidManager::ClosedInterstitial(std::string_view message) {
  Log::Info("ClosedInterstitial() Called by native android :{}", message);
  if (!_interstitialAdClosed) Log::Info("_interstitialAdClosed event null");
  // The member is emptied before the callback runs. A callback that asks for the next interstitial
  // can thus store a new one without losing it, and a repeated message doesn't run the old one
  // twice.
  std::exchange(_interstitialAdClosed, {})();
}

}  // namespace Dravo::Module::Native
