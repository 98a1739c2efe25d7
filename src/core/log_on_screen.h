#pragma once

#include "engine/base/log.h"
#include "engine/ui/text.h"

// A debugging aid: while it is on, it adds every log line to the Text on its node.
class LogOnScreen final : public Component {
 public:
  std::string myLog;

 private:
  void OnEnable() override;
  void OnDisable() override;
  void Append(Log::Level level, std::string_view message);
};
