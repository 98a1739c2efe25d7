#include "engine/base/heap.h"

#include <cstdlib>

#ifdef __GLIBC__
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

#ifdef __GLIBC__
namespace {

// Grows the heap by an address range on huge pages, which it keeps. Pictures read from the pages of a
// texture at an angle, many rows apart, so few pages mean few misses in the processor's address cache too.
void ReserveHugePages() {
  constexpr std::size_t RESERVE = 256 << 20;  // address space only: it costs nothing until it is used
  void* reserve = std::aligned_alloc(getpagesize(), RESERVE);
  if (reserve) madvise(reserve, RESERVE, MADV_HUGEPAGE);
  std::free(reserve);
}

}  // namespace
#endif

void TuneHeapForTextures() {
#ifdef __GLIBC__
  mallopt(M_ARENA_MAX, 1);
  mallopt(M_MMAP_MAX, 0);
  mallopt(M_TRIM_THRESHOLD, -1);
  ReserveHugePages();
#endif
}

// Trimming shrinks the heap, and the range that grows it again would be on small pages.
void GiveBackFreeMemory() {
#ifdef __GLIBC__
  malloc_trim(0);
  ReserveHugePages();
#endif
}
