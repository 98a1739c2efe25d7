#pragma once

#include <string>
#include <string_view>

#include "engine/base/event.h"

namespace Dravo::Module::Native {

// What the game asks of the platform's plug-in: adverts, store pages, web pages and videos.
// Only http and https addresses are opened, beside the game's own legal pages.
class INativeMessageBridge {
 public:
  virtual void MoreApp(const std::string& identifier) = 0;
  virtual void ShowAppPage(const std::string& identifier) = 0;

  virtual void BannerAd(std::string_view action) = 0;                             // "on" or "off"
  virtual void InterstitialAd(std::string_view action, Callback<> onClosed) = 0;  // "on"

  // How far things at the bottom edge must be raised; 0 without a banner.
  virtual float GetBannerHeight() const = 0;
  virtual float GetBannerHeight(float unitHeight, float screenHeight) const = 0;

  virtual void OpenWebView(const std::string& url) = 0;
  virtual int GetVersionCode() = 0;
  virtual void ShowYoutube(const std::string& url) = 0;
  virtual void OpenWebAppView(const std::string& url) = 0;

  // NativeEvent tells of its end, at once when there is no video to show.
  virtual void ShowIntroVideo() = 0;

 protected:
  ~INativeMessageBridge() = default;
};

}  // namespace Dravo::Module::Native
