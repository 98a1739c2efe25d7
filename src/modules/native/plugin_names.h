#pragma once

#include <string_view>

// The names that the game and the plug-in know each other by.
namespace Dravo::Module::Native {

inline constexpr std::string_view UTIL_CLASS = "com.dravo.plugin.Util";
inline constexpr std::string_view ADMOB_CLASS = "com.dravo.plugin.AdmobManager";
inline constexpr const char* BRIDGE_NODE = "AndroidManager";

}  // namespace Dravo::Module::Native
