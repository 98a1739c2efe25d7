#pragma once

#include <array>
#include <cstddef>
#include <cstdint>
#include <memory_resource>
#include <nlohmann/json.hpp>
#include <optional>
#include <utility>

// While it lives, the JSON trees that its thread makes take their pieces from it, one after another, and all
// of them go back at once when it goes: quicker than the heap, with no wait on the heap's lock while other
// threads read too, and no holes left in the heap. A small piece given back, as a list gives back its room
// when it grows, is given out again for the next piece of its size. A tree must go before the memory that it was made
// in, and may grow only while that memory is its thread's newest. For the engine's own use.
class TreeMemory final : public std::pmr::memory_resource {
 public:
  TreeMemory();
  ~TreeMemory() override;
  TreeMemory(const TreeMemory&) = delete;
  TreeMemory& operator=(const TreeMemory&) = delete;

  // This thread's, or the heap when it has none.
  static std::pmr::memory_resource& Current();

 private:
  void* do_allocate(std::size_t bytes, std::size_t alignment) override;
  void do_deallocate(void* piece, std::size_t bytes, std::size_t alignment) override;
  bool do_is_equal(const memory_resource& other) const noexcept override { return this == &other; }

  static constexpr std::size_t GRAIN = 16, MOST_REUSED = 4096;  // bytes

  TreeMemory* _before;
  std::size_t _used;
  std::array<void*, MOST_REUSED / GRAIN + 1> _given{};  // by size in grains, each the first of a list
};

template <class T>
struct TreeAllocator {
  using value_type = T;
  TreeAllocator() = default;
  template <class U>
  TreeAllocator(const TreeAllocator<U>&) {}  // NOLINT(google-explicit-constructor): as allocators convert
  T* allocate(std::size_t count) {
    return static_cast<T*>(TreeMemory::Current().allocate(count * sizeof(T), alignof(T)));
  }
  void deallocate(T* piece, std::size_t count) {
    TreeMemory::Current().deallocate(piece, count * sizeof(T), alignof(T));
  }
  bool operator==(const TreeAllocator&) const = default;
};

// A tree read from a file that lives only while something is made from it.
using JsonTree =
    nlohmann::basic_json<std::map, std::vector, std::string, bool, std::int64_t, std::uint64_t, double, TreeAllocator>;

// The int that a value holds; nothing for a real, or a whole number beyond an int, which converting would garble.
template <class Json>
std::optional<int> IntOf(const Json& value) {
  const bool fits = value.is_number_unsigned()
                        ? std::in_range<int>(value.template get<std::uint64_t>())
                        : value.is_number_integer() && std::in_range<int>(value.template get<std::int64_t>());
  return fits ? std::optional(value.template get<int>()) : std::nullopt;
}
