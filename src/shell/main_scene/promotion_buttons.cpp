#include "shell/main_scene/promotion_buttons.h"

#include "core/sound_cues.h"
#include "core/util.h"
#include "engine/prelude.h"
#include "modules/native/native_manager.h"
#include "modules/server/server_manager.h"
#include "modules/server/web_texture_cache.h"

namespace {

constexpr float MOREAPP_ICON_SIZE = 94;
constexpr float VIDEO_ICON_SIZE = 104;
constexpr Punch NOD{.offset = {-0.1f, -0.1f}, .vibrato = 0};
constexpr float NOD_TIME = 0.2f;

Routine LoadPicture(Ref<Image> button, std::string address, float size) {
  if (address.empty()) co_return;
  const Callback<TexturePtr> show(button, [button, size](TexturePtr picture) {
    if (picture) button->sprite = Util::ToSprite(Util::ResizeTexture(*picture, {size, size}));
  });
  co_await WebTextureCache::Instance().GetTexture(address, show);
}

}  // namespace

TweenHandle PromotionButtons::Nod(NodeArg button) { return Tween(button).PunchScale(NOD, NOD_TIME); }

void PromotionButtons::Describe(Fields& fields) {
  fields.Required("moreAppThumbsImage", moreAppThumbsImage);
  fields.Required("youtubeThumbsImage", youtubeThumbsImage);
}

void PromotionButtons::Offer(const InitResponse& record) {
  packageName = record.more_info.package;
  appImgInfo = record.more_info.icon;
  youtube_link = record.youtube_info.link;
  youtube_img = record.youtube_info.img;
  moreAppThumbsImage->GetNode().SetActive(!packageName.empty());
  youtubeThumbsImage->GetNode().SetActive(!youtube_link.empty());
}

Routine PromotionButtons::LoadPictures() {
  co_await LoadPicture(moreAppThumbsImage, appImgInfo, MOREAPP_ICON_SIZE);
  co_await LoadPicture(youtubeThumbsImage, youtube_img, VIDEO_ICON_SIZE);
}

void PromotionButtons::More_call() {
  const auto open = [this] {
    NativeManager::NativeBridge().MoreApp(packageName);
    ServerManager::Instance().LogClickRequest(1, 0, 0, 0, packageName);
  };
  StartRoutine(CoOpen(moreAppThumbsImage, {this, open}));
}

void PromotionButtons::Youtube_call() {
  const auto open = [this] {
    NativeManager::NativeBridge().ShowYoutube(youtube_link);
    ServerManager::Instance().LogClickRequest(1, 0, 0, 0, "youtube");
  };
  StartRoutine(CoOpen(youtubeThumbsImage, {this, open}));
}

Routine PromotionButtons::CoOpen(Ref<Image> button, Callback<> open) {
  if (std::exchange(_isTouchCall, true)) co_return;
  PlayEffect("eff_btn");
  co_await Nod(button);
  open();
  _isTouchCall = false;
}
