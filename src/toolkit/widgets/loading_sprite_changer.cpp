/*
 * Switches the panel on and off and, while it shows, takes the figure's frame from the unscaled
 * clock, so that the dance goes on even when game time stands still.
 */
#include "toolkit/widgets/loading_sprite_changer.h"

namespace {

constexpr float BACKGROUND_ALPHA = 0.6f;
constexpr double FRAME_TIME = 0.15;

}  // namespace

void LoadingSpriteChanger::Describe(Fields& fields) {
  fields.Required("LoadingPanel", LoadingPanel);
  fields.Required("nuvakiObj", nuvakiObj);
  fields.Required("sprite", sprite);
  fields.Required("bgImage", bgImage);
  fields.Operation("OnLoadingStart", &LoadingSpriteChanger::OnLoadingStart);
  fields.Operation("OnLoadingEnd", &LoadingSpriteChanger::OnLoadingEnd);
}

void LoadingSpriteChanger::OnCreate() {
  LoadingPanel->SetActive(false);
  bgImage->color.a = BACKGROUND_ALPHA;
}

void LoadingSpriteChanger::OnUpdate() {
  // Without a frame the remainder below would divide by zero.
  if (!LoadingPanel->IsActive() || sprite.empty()) return;
  nuvakiObj->sprite = sprite[static_cast<std::size_t>(Time::Unscaled() / FRAME_TIME) % sprite.size()];
}
