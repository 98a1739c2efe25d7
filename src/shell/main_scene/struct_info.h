#pragma once

#include <cstdint>
#include <string>

// The main scene's own records, made from the server's start-up record.
struct StructInfo {
  enum class PopupKind { NO = -1, Ads, APP, WEB, CHANNEL, VIDEO };

  // A store promotion.
  struct PopupInfo {
    PopupKind kind = PopupKind::NO;
    std::string packageName;
    std::string action;
    std::string url;  // the picture is at url + img
    std::string img;
    std::string text;
    int view_order = 0;
    std::string fix_date;
  };

  // An affiliate's notice.
  struct Event_Info {
    std::string tbl_key;
    std::string event_name;
    std::int64_t interval = 0;  // milliseconds
    std::string event_link;
    std::string img_url;
    std::string btn_text;
    std::string fix_date;
  };

  // One video of the video list.
  struct YoutubeInfo {
    std::string PictureAddress() const { return useThumb ? imgURL + imgName : originImgUrl; }

    std::string name;
    std::string videoLink;
    std::string originImgUrl;
    bool useThumb = false;
    std::string imgURL;
    std::string imgName;
  };
};
