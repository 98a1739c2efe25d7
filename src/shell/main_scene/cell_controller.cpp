/*
 * Builds a row of video cells, fills their pictures one after another, and plays a tapped video on
 * the host. cellList and youtubeInfo run in parallel, so the index a cell's button captured finds
 * both the cell and its video. A tap stores that index and opens the gate; the video itself starts
 * through VideoPopupCall.
 */
#include "shell/main_scene/cell_controller.h"

#include "core/util.h"
#include "engine/platform/application.h"
#include "engine/platform/interop.h"
#include "engine/prelude.h"
#include "modules/server/web_texture_cache.h"
#include "shell/main_scene/promotion_buttons.h"
#include "toolkit/widgets/custom_button.h"

namespace {

constexpr Vec2 FIRST_CELL{156, -101};
constexpr Vec2 CELL_STEP{316, 0};
constexpr PixelRect THUMBNAIL_CROP{0, 50, 480, 260};  // leaves out a video still's black bars
constexpr Vec2 THUMBNAIL_SIZE{307, 174};
constexpr Color FLASH_COLOR{1, 0, 0, 1};
constexpr float FLASH_TIME = 0.2f;

// Crops before scaling. The 480 by 260 cut is fitted to 307 by 174, which makes it slightly
// narrower in proportion.
SpritePtr ToThumbnail(const Texture& still) {
  Texture cropped(THUMBNAIL_CROP.width, THUMBNAIL_CROP.height);
  Util::CopyTexture(still, THUMBNAIL_CROP, cropped);
  return Util::ToSprite(Util::ResizeTexture(cropped, THUMBNAIL_SIZE));
}

void PlayOnHost(const std::string& link) {
  Interop::Host& host = Interop::CurrentHost();
  const Interop::Value activity = host.GetStatic(Interop::PLAYER_CLASS, "currentActivity");
  // Without an activity handle, or with a link that may not be opened, nothing happens.
  if (const auto* handle = std::get_if<Interop::Handle>(&activity); handle && Application::MayOpenUrl(link)) {
    host.Call(*handle, "nativeFunctionJniYoutube", {link});
  }
}

}  // namespace

void CellController::Describe(Fields& fields) {
  fields.Required("contents", contents);
  fields.Required("cellTemplate", cellTemplate);
  fields.Required("parentGateVideoCell", parentGateVideoCell);
  fields.Operation("VideoPopupCall", &CellController::VideoPopupCall);
}

void CellController::CreateCell(const std::vector<StructInfo::YoutubeInfo>& data) {
  for (const StructInfo::YoutubeInfo& video : data) {
    // Counts on from the cells already there, so a second call appends. Index 2 lands at x = 156 +
    // 2 * 316 = 788.
    const int index = static_cast<int>(cellList.size());
    const Ref<Node> cell = cellTemplate->Clone(contents);
    cell->SetName(fmt::format("ThumbImageArea{}", index));
    cell->SetPosition(FIRST_CELL + CELL_STEP * static_cast<float>(index));
    cell->SetActive(true);
    const Ref<CustomButton> button = cell->Get<CustomButton>();
    button->isNoScaleChange = true;
    button->onRectInTouchClick.Add(this, [this, index] { ParentGateCall(index); });  // a video leads out
    cellList.push_back(cell);
    youtubeInfo.push_back(video);
  }
}

Routine CellController::LoadThumbnails() {
  for (int i = 0; i < std::ssize(cellList); ++i) {
    const Ref<Image> thumbnail = Thumbnail(i);
    const std::string address = youtubeInfo[i].PictureAddress();
    const Callback<TexturePtr> show(thumbnail, [thumbnail](TexturePtr still) {
      // A failed download leaves the picture that came with the template.
      if (still) thumbnail->sprite = ToThumbnail(*still);
    });
    co_await WebTextureCache::Instance().GetTexture(address, show);
  }
}

void CellController::DestroyAllCells() {
  for (const Ref<Node>& cell : std::exchange(cellList, {})) cell->Destroy();
  youtubeInfo.clear();
}

void CellController::ParentGateCall(int cellIdx) {
  _cellIdx = cellIdx;
  parentGateVideoCell->Open();
}

Routine CellController::PlayVideo(int index) {
  // The list may have been emptied since the gate opened. The flag is set only for a valid index,
  // and a second call ends here while a video is starting.
  if (index >= std::ssize(cellList) || std::exchange(_isTouchCall, true)) co_return;
  const std::string link = youtubeInfo[index].videoLink;
  const Ref<Image> thumbnail = Thumbnail(index);
  // The image turns red at once, and its former colour becomes the tween's target.
  Tween(thumbnail).Tint(std::exchange(thumbnail->color, FLASH_COLOR), FLASH_TIME);
  co_await PromotionButtons::Nod(cellList[index]);
  PlayOnHost(link);
  _isTouchCall = false;
}
