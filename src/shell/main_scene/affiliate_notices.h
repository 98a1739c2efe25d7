#pragma once

#include <vector>

#include "modules/server/records.h"
#include "shell/main_scene/notice_panel.h"
#include "shell/main_scene/struct_info.h"

// Shows the affiliates' notices that are due, one after another, and remembers when each was shown.
class AffiliateNotices final : public Component {
 public:
  void Describe(Fields& fields) override;

  // A notice is due when it is new or changed, or when its interval has passed. Only the first few
  // are taken, and the preferences keep only theirs.
  void KeepThoseDue(const std::vector<AffiliateEvent>& events);

  // Ends when the last one has been answered.
  Routine ShowAll();
  bool HasMore() const { return _eventCount > 0; }

  // Passes the notice whose turn it is; with `isFollowed` it opens its link first.
  void Answer(bool isFollowed);

 private:
  const StructInfo::Event_Info& Current() const { return _eventInfoList.at(_eventInfoList.size() - _eventCount); }
  void Present(TexturePtr picture);
  void Pass();

  Ref<NoticePanel> noticePanel;

  std::vector<StructInfo::Event_Info> _eventInfoList;
  int _eventCount = 0;        // those not yet passed
  bool _isNextEvent = false;  // the current one has been answered
};
