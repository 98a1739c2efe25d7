#pragma once

#include "core/util.h"
#include "modules/native/native_manager.h"

// The panels' space, whose origin is the bottom-left corner.
inline constexpr Vec2 DESIGN_SIZE = Util::GetDesignSize();
inline constexpr Vec2 DESIGN_CENTER{DESIGN_SIZE.x / 2, DESIGN_SIZE.y / 2};

// What lies near the bottom edge rises by this much to clear an advert banner. 0 without one.
inline float BannerHeight() { return NativeManager::NativeBridge().GetBannerHeight(); }

inline void LiftAboveBanner(const std::vector<Ref<Node>>& nodes) {
  for (const Ref<Node>& node : nodes) node->Translate({0, BannerHeight()});
}
