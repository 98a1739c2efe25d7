/*
 * Shows up to two promotion buttons from the server's record, dresses them in downloaded pictures
 * and opens what they lead to. Offer has to run before LoadPictures, because it stores the
 * addresses that are fetched there. A press goes through CoOpen, which plays the sound and the nod
 * before it opens anything, and one flag shared by both buttons keeps a second press out
 * meanwhile.
 */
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

constexpr Pixel INK{0x3b, 0x2a, 0x4d, 0xff};
constexpr float RING_WIDTH = 5;

// A server's picture as a round button like the others: the middle of it, in an ink ring.
TexturePtr Badge(const Texture& picture, float size) {
  // The largest centred square: a picture of 200 by 100 gives a side of 100, copied from x = 50.
  const int side = std::min(picture.Width(), picture.Height());
  Texture square(side, side);
  Util::CopyTexture(picture, {(picture.Width() - side) / 2, (picture.Height() - side) / 2, side, side}, square);
  TexturePtr badge = Util::ResizeTexture(square, {size, size});

  const int pixels = badge->Width();
  const float radius = size / 2;
  std::vector<Pixel> rows = badge->Pixels();
  for (int y = 0; y < pixels; ++y) {
    for (int x = 0; x < pixels; ++x) {
      // Distance from the pixel's centre to the circle, positive inside it. At size 94 the radius
      // is 47, and the corner pixel gets about -18.8, so it ends up fully transparent.
      const float fromEdge =
          radius - std::hypot(static_cast<float>(x) + 0.5f - radius, static_cast<float>(y) + 0.5f - radius);
      Pixel& pixel = rows[y * pixels + x];
      // Both edges are smoothed over a pixel.
      const float ink = std::clamp(RING_WIDTH - fromEdge + 0.5f, 0.0f, 1.0f);
      const auto mix = [ink](std::uint8_t from, std::uint8_t to) {
        return static_cast<std::uint8_t>(
            std::lround(static_cast<float>(from) * (1 - ink) + static_cast<float>(to) * ink));
      };
      pixel = {mix(pixel.r, INK.r), mix(pixel.g, INK.g), mix(pixel.b, INK.b), mix(pixel.a, INK.a)};
      // Has to follow the mix, which draws alpha towards the ink's 255 everywhere outside the
      // ring's inner edge. Cutting first would leave the corners filled with ink.
      pixel.a = static_cast<std::uint8_t>(std::lround(pixel.a * std::clamp(fromEdge + 0.5f, 0.0f, 1.0f)));
    }
  }
  badge->SetPixels({0, 0, pixels, pixels}, rows);
  return badge;
}

// The address is taken by value, so the routine keeps its own copy while it waits, even if Offer
// replaces the member.
Routine LoadPicture(Ref<Image> button, std::string address, float size) {
  if (address.empty()) co_return;
  const Callback<TexturePtr> show(button, [button, size](TexturePtr picture) {
    if (picture) button->sprite = Util::ToSprite(Badge(*picture, size));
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

// One after the other: the video picture is not asked for until the first request has finished.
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
  // Sets the flag and tests its old value in one step. A press on either button during the nod is
  // dropped, not queued.
  if (std::exchange(_isTouchCall, true)) co_return;
  PlayEffect("eff_btn");
  co_await Nod(button);
  open();
  _isTouchCall = false;
}
