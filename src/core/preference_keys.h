#pragma once

#include <string_view>

namespace DravoPlayerPrefsKeys {

// The chosen language's name. Only "Korean" selects Korean.
inline constexpr std::string_view isKorean = "isKorean";

// Present once the terms and the privacy policy were agreed to.
inline constexpr std::string_view isCheckPrivacy = "isCheckPrivacy";

}  // namespace DravoPlayerPrefsKeys
