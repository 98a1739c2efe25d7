#include "shell/main_scene/affiliate_notices.h"

#include <set>

#include "core/util.h"
#include "engine/platform/application.h"
#include "engine/prelude.h"
#include "modules/server/server_manager.h"
#include "shell/main_scene/stored_time.h"

namespace {

// A notice's key is appended to these.
constexpr char AFFILIATE_RESET_TIME_KEY[] = "affilate_reset_time_key_";
constexpr char AFFILIATE_LAST_SHOW_TIME[] = "affilate_last_show_time_";

// The preferences remember this many notices at most, each by a key of at most this length.
constexpr std::size_t MAX_NOTICES = 16;
constexpr std::size_t MAX_KEY_LENGTH = 64;

// Forgets the notices that the answer no longer lists.
void ForgetAllBut(const std::set<std::string, std::less<>>& listed) {
  for (const std::string_view prefix : {AFFILIATE_RESET_TIME_KEY, AFFILIATE_LAST_SHOW_TIME}) {
    for (const std::string& key : Preferences::KeysStartingWith(prefix)) {
      if (!listed.contains(std::string_view(key).substr(prefix.size()))) Preferences::DeleteKey(key);
    }
  }
}

}  // namespace

void AffiliateNotices::Describe(Fields& fields) { fields.Required("noticePanel", noticePanel); }

void AffiliateNotices::KeepThoseDue(const std::vector<AffiliateEvent>& events) {
  const std::int64_t now = Application::UnixMilliseconds();
  std::set<std::string, std::less<>> listed;
  for (const AffiliateEvent& event : events) {
    if (event.tbl_key.size() > MAX_KEY_LENGTH) continue;
    if (listed.size() == MAX_NOTICES && !listed.contains(event.tbl_key)) break;
    listed.insert(event.tbl_key);
    const std::string fixDate = std::to_string(event.fix_date);
    const std::string resetKey = AFFILIATE_RESET_TIME_KEY + event.tbl_key;
    const std::string lastShowKey = AFFILIATE_LAST_SHOW_TIME + event.tbl_key;
    if (fixDate != Preferences::GetString(resetKey, "-1")) {
      Preferences::DeleteKey(lastShowKey);
      Preferences::SetString(resetKey, fixDate);
    } else if (now - StoredTime::Read(lastShowKey).value_or(now) <= event.interval) {
      continue;
    }
    _eventInfoList.push_back(
        {event.tbl_key, event.event_name, event.interval, event.event_link, event.img_url, event.btn_text, fixDate});
  }
  ForgetAllBut(listed);
}

Routine AffiliateNotices::ShowAll() {
  _eventCount = static_cast<int>(_eventInfoList.size());
  while (HasMore()) {
    _isNextEvent = false;
    StoredTime::Write(AFFILIATE_LAST_SHOW_TIME + Current().tbl_key, Application::UnixMilliseconds());
    // A picture that is at hand comes at once, and one that has failed may pass the notice at once.
    Util::GetInstance().DownloadTexture(Current().img_url, {this, [this, turn = _eventCount](TexturePtr picture) {
                                                              if (turn == _eventCount) Present(picture);
                                                            }});
    co_await Until([this] { return _isNextEvent; });
  }
  noticePanel->Hide();
}

void AffiliateNotices::Present(TexturePtr picture) {
  if (!picture) return Pass();  // a notice without its picture would be a button with nothing to say
  ServerManager::Instance().LogEventRequest(Current().event_name, "show");
  noticePanel->Show({picture, "", Current().btn_text}, {this, [this] { Answer(false); }});
}

void AffiliateNotices::Answer(bool isFollowed) {
  if (!HasMore() || _isNextEvent) return;
  noticePanel->StopListening();
  if (isFollowed) {
    Application::OpenUrl(Current().event_link);
    ServerManager::Instance().LogEventRequest(Current().event_name, "click");
  }
  Pass();
}

void AffiliateNotices::Pass() {
  --_eventCount;
  _isNextEvent = true;
}
