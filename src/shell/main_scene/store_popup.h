#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "modules/server/records.h"
#include "shell/main_scene/notice_panel.h"
#include "shell/main_scene/struct_info.h"

// Promotes the maker's other apps in turn, at most once in the period that the server sets.
class StorePopup final : public Component {
 public:
  void Describe(Fields& fields) override;

  // Takes the next promotion in turn. The turn moves on whether or not it is then shown.
  void Choose(const InitResponse& record);

  // Reads the chosen one's picture from the data folder, or downloads it to there.
  Routine FetchPicture();

  void ShowIfDue();
  void popup_call(bool is_click);

 private:
  void CheckPopUpResetTime() const;
  StructInfo::PopupInfo GetProperPopupInfo();
  bool HasPeriodPassed() const;
  static TexturePtr Decode(std::string_view picture);

  Ref<NoticePanel> noticePanel;

  std::vector<StructInfo::PopupInfo> _popupInfoList;
  std::optional<StructInfo::PopupInfo> _popupinfo;
  std::optional<std::string> _picture;  // as downloaded
  std::int64_t _server_time = 0;        // Unix milliseconds
  int _popup_period = 0;                // hours
};
