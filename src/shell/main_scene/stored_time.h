#pragma once

#include <charconv>
#include <cstdint>
#include <optional>
#include <string>
#include <string_view>

#include "engine/platform/preferences.h"

// Times in Unix milliseconds, kept among the preferences as decimal text.
namespace StoredTime {

inline constexpr std::int64_t NEVER_AGAIN = -1;

// Nothing if it is absent or is not a time.
inline std::optional<std::int64_t> Read(std::string_view key) {
  const std::string text = Preferences::GetString(key);
  const char* const end = text.data() + text.size();
  std::int64_t time = 0;
  const auto [stop, error] = std::from_chars(text.data(), end, time);
  if (error != std::errc() || stop != end || time < NEVER_AGAIN) return std::nullopt;
  return time;
}

inline void Write(std::string_view key, std::int64_t time) { Preferences::SetString(key, std::to_string(time)); }

}  // namespace StoredTime
