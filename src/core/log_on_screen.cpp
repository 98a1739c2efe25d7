/*
 * Listens to the log between OnEnable and OnDisable and collects the lines in myLog, which grows
 * even if the node has no Text.
 */
#include "core/log_on_screen.h"

#include "engine/base/diagnostics.h"
#include "engine/scene/node.h"

void LogOnScreen::OnEnable() { Diagnostics::logged.Add(this, &LogOnScreen::Append); }

void LogOnScreen::OnDisable() { Diagnostics::logged.Remove(this); }

void LogOnScreen::Append(Log::Level level, std::string_view message) {
  myLog += fmt::format("\n [{}] : {}", level == Log::Level::Info ? "Log" : EnumName(level), message);
  if (const Ref<Text> label = GetNode().Get<Text>()) label->text = myLog;
}
