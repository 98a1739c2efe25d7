#pragma once

#include <string_view>

#include "engine/base/event.h"

inline constexpr std::string_view MAIN_SCENE = "MainScene";

// Lets a prepared hero scene in, after an interstitial advert if the server allows one. Once it is
// in, `onEntered` runs (its owner must outlive the old scene), the screen fades in and the banner,
// if allowed, appears.
void EnterHeroScene(std::string_view name, Callback<> onEntered = {});
