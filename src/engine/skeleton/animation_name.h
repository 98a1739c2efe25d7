#pragma once

#include <string>
#include <type_traits>

// The name of a clip. A number or an enumeration member stands for its decimal text.
struct AnimationName {
  AnimationName(std::string name) : text(std::move(name)) {}
  AnimationName(const char* name) : text(name) {}
  template <class Number>
  requires std::is_enum_v<Number> || std::is_integral_v<Number> AnimationName(Number number)
      : text(std::to_string(static_cast<int>(number))) {}

  std::string text;
};
