/*
 * Stands in for the phone plug-in's Java side. GetStatic and CallStatic hand out handles that
 * carry just the class name, and Call then picks its answer by the method's name alone, whichever
 * handle it is given. An unknown class, field or method yields an empty value, not an error.
 */
#include "app/desktop_plugin.h"

#include "engine/net/web_request.h"
#include "engine/platform/application.h"
#include "modules/common/settings.h"
#include "modules/native/plugin_names.h"

using namespace Dravo::Module::Native;

namespace {

// The identifier comes from the server; encoded, it cannot change the rest of the address.
void OpenStorePage(const std::string& identifier) {
  // Without an identifier or a store address there is no page to show, so nothing opens.
  if (identifier.empty() || Settings::Current().storeAddress.empty()) return;
  // A form writes a field as key, equals sign, value. The key here has no letters, so substr(1)
  // removes the leading sign and leaves the encoded identifier.
  const std::string encoded = EncodeForm({{"", identifier}}).substr(1);
  Application::OpenUrl(Settings::Current().storeAddress + encoded);
}

}  // namespace

Interop::Value DesktopPlugin::GetStatic(std::string_view className, std::string_view field) {
  if (className != Interop::PLAYER_CLASS || field != "currentActivity") return {};
  return Interop::Handle{std::string(className)};
}

Interop::Value DesktopPlugin::CallStatic(std::string_view className, std::string_view method) {
  if ((className != UTIL_CLASS && className != ADMOB_CLASS) || method != "getInstance") return {};
  return Interop::Handle{std::string(className)};
}

Interop::Value DesktopPlugin::Call(const Interop::Handle& /*object*/, std::string_view method,
                                   const Interop::Arguments& arguments) {
  if (method == "getVersion") return Settings::Current().versionCode;

  if (method == "showIntroVideo") {
    Interop::SendMessage(BRIDGE_NODE, "OnIntroVideoFinished");
  } else if (method == "showInterstitial") {
    Interop::SendMessage(BRIDGE_NODE, "ClosedInterstitial");
  } else if (method == "openWebView" || method == "openWebAppView" || method == "showYoutube" ||
             method == "nativeFunctionJniYoutube") {
    Application::OpenUrl(std::get<std::string>(arguments.at(0)));
  } else if (method == "moreApp" || method == "showAppPage") {
    // Called without arguments, this shows the game's own store entry.
    OpenStorePage(arguments.empty() ? Settings::Current().applicationId : std::get<std::string>(arguments.front()));
  }
  return {};
}
