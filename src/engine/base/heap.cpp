#include "engine/base/heap.h"

#include <cstdlib>

#ifdef __GLIBC__
#include <malloc.h>
#include <sys/mman.h>
#include <unistd.h>
#endif

void TuneHeapForTextures() {
#ifdef __GLIBC__
  constexpr std::size_t RESERVE = 256 << 20;  // address space only: it costs nothing until it is used
  mallopt(M_ARENA_MAX, 1);
  mallopt(M_MMAP_MAX, 0);
  mallopt(M_TRIM_THRESHOLD, -1);
  void* reserve = std::aligned_alloc(getpagesize(), RESERVE);
  if (reserve) madvise(reserve, RESERVE, MADV_HUGEPAGE);
  std::free(reserve);
#endif
}

void GiveBackFreeMemory() {
#ifdef __GLIBC__
  malloc_trim(0);
#endif
}
