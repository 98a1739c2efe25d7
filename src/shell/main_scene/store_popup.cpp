/*
 * Picks one promoted app per record, gets its picture and shows it if enough time has passed since
 * the last answer. Choose comes first, then FetchPicture, then ShowIfDue; without a choice or a
 * usable picture the later steps do nothing. The turn, the time of the last answer and the
 * server's mark live in Preferences, so they outlast a run. Time is measured by the server's
 * clock, as given in the record.
 */
#include "shell/main_scene/store_popup.h"

#include "core/util.h"
#include "engine/platform/application.h"
#include "engine/platform/files.h"
#include "engine/prelude.h"
#include "modules/common/settings.h"
#include "modules/native/native_manager.h"
#include "modules/server/server_manager.h"
#include "modules/server/web_texture_cache.h"
#include "shell/main_scene/stored_time.h"

namespace {

constexpr std::string_view POPUP_RESET_TIME_KEY = "popup_reset_time_info";
constexpr std::string_view DRAVO_POPUP_SHOW_IDX_KEY = "popup_prev_idx";
constexpr std::string_view POPUP_TIME_KEY = "PopupTime";

constexpr std::int64_t MILLISECONDS_PER_SECOND = 1000;
constexpr std::int64_t SECONDS_PER_HOUR = 3600;

}  // namespace

void StorePopup::Describe(Fields& fields) { fields.Required("noticePanel", noticePanel); }

void StorePopup::Choose(const InitResponse& record) {
  for (const auto& popup : record.popup_list) {
    // Entries without a package are left out, and so is this very app.
    if (popup.package.empty() || popup.package == Settings::Current().applicationId) continue;
    _popupInfoList.push_back({StructInfo::PopupKind::APP, popup.package, popup.package, popup.img_url, popup.img,
                              popup.img_text, popup.view_order, std::to_string(popup.fix_date)});
  }
  if (_popupInfoList.empty()) return;
  _popup_period = record.popup_period;
  _server_time = std::max<std::int64_t>(record.time, 0);
  // Must stay before GetProperPopupInfo, which reads the turn that this may clear and also sorts
  // the list. The mark is taken from the first entry in the server's order, not in view order.
  CheckPopUpResetTime();
  _popupinfo = GetProperPopupInfo();
}

// A new mark on the first promotion starts the turn and the period afresh.
void StorePopup::CheckPopUpResetTime() const {
  const std::string& fixDate = _popupInfoList.front().fix_date;
  if (fixDate == Preferences::GetString(POPUP_RESET_TIME_KEY, "-1")) return;
  // Also lifts a stored NEVER_AGAIN, so a new mark brings promotions back.
  Preferences::DeleteKey(POPUP_TIME_KEY);
  Preferences::DeleteKey(DRAVO_POPUP_SHOW_IDX_KEY);
  Preferences::SetString(POPUP_RESET_TIME_KEY, fixDate);
}

StructInfo::PopupInfo StorePopup::GetProperPopupInfo() {
  // Stable, so entries with equal view_order keep the server's order and the turn stays
  // predictable.
  std::ranges::stable_sort(_popupInfoList, {}, &StructInfo::PopupInfo::view_order);
  int index = Preferences::GetInt(DRAVO_POPUP_SHOW_IDX_KEY);
  // The stored number is the next turn. With three entries it runs 0, 1, 2, then 3 is out of range
  // and becomes 0. A list that has grown shorter restarts the same way.
  if (index < 0 || index >= std::ssize(_popupInfoList)) index = 0;
  Preferences::SetInt(DRAVO_POPUP_SHOW_IDX_KEY, index + 1);
  return _popupInfoList[index];
}

Routine StorePopup::FetchPicture() {
  if (!_popupinfo) co_return;
  const std::string address = _popupinfo->url + _popupinfo->img;
  const std::string name = Util::GetImgName(address);
  if (name.empty()) co_return;
  // Without a data folder the picture is kept for this run only, and nothing is written.
  const std::filesystem::path& folder = Application::PersistentDataPath();
  const std::filesystem::path file = folder.empty() ? std::filesystem::path() : folder / name;
  // A saved file that no longer decodes is passed over, and the download below replaces it.
  if (std::optional<std::string> saved = file.empty() ? std::nullopt : Files::Read(file); saved && Decode(*saved)) {
    _picture = std::move(*saved);
    co_return;
  }

  WebRequest download = WebRequest::Get(address);
  co_await Until([&download] { return download.IsDone(); });
  if (!download.Error().empty() || !Decode(download.Body())) co_return;
  // With a data folder, the picture is kept only if the write succeeded.
  if (file.empty() || Files::Write(file, download.Body())) _picture = download.Body();
}

// Decoded only while it is shown: the notices before it may need the room.
TexturePtr StorePopup::Decode(std::string_view picture) { return Texture::Decode(picture, PictureStore::MAX_PIXELS); }

// Stored times are in milliseconds and the period is in hours. For 24 hours the limit is 86400
// seconds: a gap of 86,399,999 ms divides down to 86399 and is too short, one more millisecond is
// enough. No stored time counts as 0.
bool StorePopup::HasPeriodPassed() const {
  const std::int64_t answered = StoredTime::Read(POPUP_TIME_KEY).value_or(0);
  return answered != StoredTime::NEVER_AGAIN &&
         (_server_time - answered) / MILLISECONDS_PER_SECOND >= _popup_period * SECONDS_PER_HOUR;
}

// Showing does not start the period; the answer does, in popup_call. The close button answers with
// false.
void StorePopup::ShowIfDue() {
  if (!_popupinfo || !_picture || !HasPeriodPassed()) return;
  ServerManager::Instance().LogShowRequest(0, 0, 0, 1, _popupinfo->packageName);
  noticePanel->Show(
      {Decode(*_picture), _popupinfo->text, Util::GetInstance().IsKorean ? "앱스토어 가기" : "Go to Store"},
      {this, [this] { popup_call(false); }});
}

void StorePopup::popup_call(bool is_click) {
  if (!_popupinfo) return;
  // Written and saved before the store page opens, so the answer is kept even if the game does not
  // come back from there.
  StoredTime::Write(POPUP_TIME_KEY, _server_time);
  Preferences::Save();
  if (is_click && _popupinfo->kind == StructInfo::PopupKind::APP) {
    NativeManager::NativeBridge().ShowAppPage(_popupinfo->action);
    ServerManager::Instance().LogClickRequest(0, 0, 0, 1, _popupinfo->packageName);
  }
  noticePanel->Hide();
}
