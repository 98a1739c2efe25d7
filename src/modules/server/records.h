#pragma once

#include <cstdint>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

// What the promotion server answers. The JSON keys are the fields' names. Texts come from outside:
// check them before they are used as addresses or file names.
namespace Dravo::Module::Server {

struct StatusInfo {
  int use_banner = 0;        // 1 shows the banner
  int use_interstitial = 0;  // 1 shows full-screen adverts
  std::string language;
  std::string version;
  int version_code = 0;  // the lowest that may still be played
  int active = 0;
};

// The main scene's video button.
struct Youtube {
  std::string link;
  std::string img;
};

// The main scene's more-apps button.
struct MoreInfo {
  int view_order = 0;
  std::string package;
  std::string apple_id;
  std::string icon;
};

// A store promotion.
struct Popup {
  int view_order = 0;
  std::string package;
  std::string apple_id;
  std::string img_text;
  std::string img_url;  // the picture is at img_url + img
  std::string img;
  std::int64_t fix_date = 0;  // a new value restarts the rotation
};

// An affiliate's notice.
struct AffiliateEvent {
  std::string tbl_key;
  std::string event_name;
  std::int64_t interval = 0;  // milliseconds between shows
  std::string event_link;
  std::string img_url;
  std::string btn_text;
  std::int64_t fix_date = 0;  // a new value makes it due at once
};

struct InitResponse {
  std::string os;
  StatusInfo status_info;
  Youtube youtube_info;
  MoreInfo more_info;
  std::vector<AffiliateEvent> event_info;
  std::vector<Popup> popup_list;
  int popup_period = 0;  // hours between store promotions
  int review_period = 0;
  std::int64_t time = 0;  // the server's, in Unix milliseconds
};

struct LogResponse {
  std::string data;
};

// An InitResponse or a LogResponse. Unknown keys are ignored and absent ones keep their defaults;
// text that is not JSON, or a value of the wrong kind, gives nothing.
template <class Record>
std::optional<Record> Decode(std::string_view json);

}  // namespace Dravo::Module::Server

using Dravo::Module::Server::AffiliateEvent;
using Dravo::Module::Server::InitResponse;
using Dravo::Module::Server::LogResponse;
