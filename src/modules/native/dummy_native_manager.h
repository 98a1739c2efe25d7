#pragma once

#include "modules/native/native_event.h"
#include "modules/native/native_message_bridge.h"

namespace Dravo::Module::Native {

// A bridge that needs no plug-in: it logs each call, opens pages in the system's browser and answers at once.
class DummyNativeManager final : public NativeEvent, public INativeMessageBridge {
 public:
  void MoreApp(const std::string& identifier) override;
  void ShowAppPage(const std::string& identifier) override;
  void BannerAd(std::string_view action) override;
  void InterstitialAd(std::string_view action, Callback<> onClosed) override;
  float GetBannerHeight() const override { return 0; }
  float GetBannerHeight(float /*unitHeight*/, float /*screenHeight*/) const override { return 0; }
  void OpenWebView(const std::string& url) override;
  int GetVersionCode() override { return 0; }
  void ShowYoutube(const std::string& url) override;
  void OpenWebAppView(const std::string& url) override;
  void ShowIntroVideo() override;

  void SetLocalPush(std::string_view key, std::string_view title, std::string_view contents, float duration,
                    float renewTime, bool isTest);
  void PopupApp(std::string_view appId);

 private:
  void OnCreate() override;
};

}  // namespace Dravo::Module::Native
