/*
 * Filters log lines by level for the console on stderr, but offers them to the watchers in
 * Diagnostics whatever their level. A fault takes the same way as an error line, with the path of
 * its object in front where there is one, and then goes to the fault watchers as well.
 */
#include "engine/base/log.h"

#include <spdlog/logger.h>
#include <spdlog/sinks/stdout_color_sinks.h>

#include "engine/base/diagnostics.h"

namespace {

Log::Level consoleLevel = Log::Level::Warning;

spdlog::logger& Console() {
  static spdlog::logger console("game", std::make_shared<spdlog::sinks::stderr_color_sink_st>());
  return console;
}

// What a watcher logs or throws is not fed back to it, which would never end.
template <class... Args>
void Tell(const Event<Args...>& watchers, Args... args) {
  // Each list of argument types has its own flag, so a fault reported by a `logged` watcher still
  // reaches the `faulted` ones.
  static bool telling = false;
  if (std::exchange(telling, true)) return;
  watchers.Raise(args...);
  telling = false;
}

}  // namespace

void Log::Write(Level level, std::string_view message) {
  // Indexed by Level, so the order must follow that enum.
  constexpr spdlog::level::level_enum LEVELS[] = {spdlog::level::info, spdlog::level::warn, spdlog::level::err};
  if (level >= consoleLevel) Console().log(LEVELS[static_cast<int>(level)], message);
  Tell(Diagnostics::logged, level, message);
}

void Log::SetConsoleLevel(Level level) { consoleLevel = level; }

void ReportFault(std::string_view message, const Object* where) {
  const std::string path = where ? where->Path() : "";
  const std::string line = path.empty() ? std::string(message) : fmt::format("{}: {}", path, message);
  Log::Write(Log::Level::Error, line);
  Tell(Diagnostics::faulted, std::string_view(line));
}
