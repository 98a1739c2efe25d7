#pragma once

#include <optional>

#include "engine/platform/interop.h"
#include "modules/native/native_event.h"
#include "modules/native/native_message_bridge.h"

namespace Dravo::Module::Native {

// The bridge to the plug-in's two classes, which answer by messages to this component's node.
// Without them every call does nothing, and nobody is left waiting for an answer.
class AndroidManager final : public NativeEvent, public INativeMessageBridge, public Interop::MessageReceiver {
 public:
  void MoreApp(const std::string& identifier) override;
  void ShowAppPage(const std::string& identifier) override;
  void BannerAd(std::string_view action) override;
  void InterstitialAd(std::string_view action, Callback<> onClosed) override;
  float GetBannerHeight() const override;
  float GetBannerHeight(float unitHeight, float screenHeight) const override;
  void OpenWebView(const std::string& url) override;
  int GetVersionCode() override;
  void ShowYoutube(const std::string& url) override;
  void OpenWebAppView(const std::string& url) override;
  void ShowIntroVideo() override;

  std::string GetCountry();
  void ShowCompanyPage();
  void ShowAppPage();
  bool IsWifiConnected();
  void OpenSetting();

  void OnMessage(std::string_view method, const std::string& argument) override;

 private:
  // One of the plug-in's singletons, which may be absent.
  class PluginObject {
   public:
    PluginObject() = default;
    explicit PluginObject(std::string_view className);

    explicit operator bool() const { return _handle.has_value(); }

    // Logs `logLine`, if there is one, before the call. An absent object does neither.
    Interop::Value Call(std::string_view method, const Interop::Arguments& arguments = {},
                        std::string_view logLine = {}) const;

   private:
    std::optional<Interop::Handle> _handle;
  };

  void OnCreate() override;
  bool RequireUtil() const;

  void OnInitAdmob();
  void BannerHeight(std::string_view pixels);
  void ClosedInterstitial(std::string_view message);

  int _bannerPixelHeight = 0;
  PluginObject _utilInstance;
  PluginObject _admobManagerInstance;
  Callback<> _interstitialAdClosed;
};

}  // namespace Dravo::Module::Native
