#pragma once

#include <array>
#include <cstring>

// Identifies a routine by the member function that it runs, so a name cannot be misspelt.
class RoutineName {
 public:
  RoutineName() = default;
  template <class Method>
  explicit RoutineName(Method method) {
    static_assert(sizeof method <= sizeof _bytes);
    std::memcpy(_bytes.data(), &method, sizeof method);
  }

  bool operator==(const RoutineName&) const = default;

 private:
  std::array<unsigned char, 2 * sizeof(void*)> _bytes{};
};
