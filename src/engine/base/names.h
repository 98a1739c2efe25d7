#pragma once

#include <array>
#include <optional>
#include <string_view>
#include <utility>

namespace detail {

// The last identifier of the template argument in a function's signature.
constexpr std::string_view ArgumentName(std::string_view signature) {
  signature = signature.substr(signature.find("= ") + 2);
  signature = signature.substr(0, signature.find_first_of(";]"));
  const auto scope = signature.find_last_of(":)");
  if (scope == std::string_view::npos) return signature;
  return signature[scope] == ':' ? signature.substr(scope + 1) : std::string_view();
}

template <auto VALUE>
constexpr std::string_view MemberName() {
  return ArgumentName(__PRETTY_FUNCTION__);
}

inline constexpr int FIRST_MEMBER = -1;
inline constexpr int MEMBER_RANGE = 40;

template <class E>
inline constexpr auto MEMBER_NAMES = []<int... I>(std::integer_sequence<int, I...>) {
  return std::array{MemberName<static_cast<E>(FIRST_MEMBER + I)>()...};
}
(std::make_integer_sequence<int, MEMBER_RANGE>());

}  // namespace detail

// A class's name without its namespace.
template <class T>
constexpr std::string_view TypeName() {
  return detail::ArgumentName(__PRETTY_FUNCTION__);
}

// The name of a member of an `enum class` with values in -1..38; empty for any other value.
template <class E>
constexpr std::string_view EnumName(E value) {
  const int index = static_cast<int>(value) - detail::FIRST_MEMBER;
  return index >= 0 && index < detail::MEMBER_RANGE ? detail::MEMBER_NAMES<E>[index] : std::string_view();
}

template <class E>
constexpr std::optional<E> EnumFromName(std::string_view name) {
  for (int i = 0; i < detail::MEMBER_RANGE && !name.empty(); ++i) {
    if (detail::MEMBER_NAMES<E>[i] == name) return static_cast<E>(detail::FIRST_MEMBER + i);
  }
  return std::nullopt;
}
