#include "engine/resources/json_tree.h"

#include <sys/mman.h>

#include <algorithm>
#include <new>

namespace {

// Address space only, far more than any tree needs: its pages cost nothing until a tree touches them.
constexpr std::size_t RESERVED = std::size_t{256} << 20;
// What a thread keeps of the pages that its trees touched, for the next tree, once they have gone.
constexpr std::size_t KEPT = std::size_t{2} << 20;

// Each thread's trees stack up in one place, and the place goes with the thread.
struct Place {
  std::byte* start = nullptr;
  std::size_t touched = 0;
  ~Place() {
    if (start) munmap(start, RESERVED);
  }
};

thread_local Place place;
thread_local TreeMemory* current = nullptr;

// The size class of a small piece.
std::size_t GrainsOf(std::size_t bytes, std::size_t grain) {
  return (std::max<std::size_t>(bytes, 1) + grain - 1) / grain;
}

}  // namespace

TreeMemory::TreeMemory() : _before(current), _used(_before ? _before->_used : 0) {
  if (!place.start) {
    void* const start =
        mmap(nullptr, RESERVED, PROT_READ | PROT_WRITE, MAP_PRIVATE | MAP_ANONYMOUS | MAP_NORESERVE, -1, 0);
    if (start == MAP_FAILED) throw std::bad_alloc();
    place.start = static_cast<std::byte*>(start);
  }
  current = this;
}

TreeMemory::~TreeMemory() {
  current = _before;
  if (_before || place.touched <= KEPT) return;
  madvise(place.start + KEPT, place.touched - KEPT, MADV_DONTNEED);
  place.touched = KEPT;
}

std::pmr::memory_resource& TreeMemory::Current() {
  return current ? *static_cast<std::pmr::memory_resource*>(current) : *std::pmr::new_delete_resource();
}

void* TreeMemory::do_allocate(std::size_t bytes, std::size_t alignment) {
  if (bytes <= MOST_REUSED && alignment <= GRAIN) {
    const std::size_t grains = GrainsOf(bytes, GRAIN);
    if (void* const piece = _given[grains]) {
      _given[grains] = *static_cast<void**>(piece);
      return piece;
    }
    bytes = grains * GRAIN;  // so that it may be given out again for any piece of its size
    alignment = GRAIN;
  }
  const std::size_t at = (_used + alignment - 1) / alignment * alignment;
  if (at + bytes > RESERVED) throw std::bad_alloc();
  _used = at + bytes;
  place.touched = std::max(place.touched, _used);
  return place.start + at;
}

void TreeMemory::do_deallocate(void* piece, std::size_t bytes, std::size_t alignment) {
  if (bytes > MOST_REUSED || alignment > GRAIN) return;
  void*& first = _given[GrainsOf(bytes, GRAIN)];
  *static_cast<void**>(piece) = first;
  first = piece;
}
