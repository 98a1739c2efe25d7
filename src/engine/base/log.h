#pragma once

#include <fmt/core.h>

#include <string_view>
#include <utility>

// The developer's log. Formats follow fmt: `Log::Info("time == {}", seconds)`.
namespace Log {

enum class Level { Info, Warning, Error };

void Write(Level level, std::string_view message);

// Lines below this level reach listeners but not the console. The default is Warning.
void SetConsoleLevel(Level level);

template <class... Args>
void Info(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Info, fmt::format(format, std::forward<Args>(args)...));
}

template <class... Args>
void Warning(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Warning, fmt::format(format, std::forward<Args>(args)...));
}

// For trouble outside the program, such as a failed download. Our own mistakes are faults (fault.h).
template <class... Args>
void Error(fmt::format_string<Args...> format, Args&&... args) {
  Write(Level::Error, fmt::format(format, std::forward<Args>(args)...));
}

}  // namespace Log
