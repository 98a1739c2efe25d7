#include "engine/platform/heap.h"

#include <cstdlib>

#ifdef __GLIBC__

#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>

namespace {

// Address space only: it costs nothing until it is used.
constexpr int RESERVE = 512 << 20;

}  // namespace

void Heap::PreferHugePages() {
  // All blocks, however large, then come from the heap, and the heap keeps the reserve.
  mallopt(M_MMAP_MAX, 0);
  mallopt(M_TRIM_THRESHOLD, -1);
  void* reserve = std::aligned_alloc(getpagesize(), RESERVE);
  if (reserve) madvise(reserve, RESERVE, MADV_HUGEPAGE);
  std::free(reserve);
}

// The padding keeps the reserve at the heap's end.
void Heap::Trim() { malloc_trim(RESERVE); }

#else

void Heap::PreferHugePages() {}
void Heap::Trim() {}

#endif
