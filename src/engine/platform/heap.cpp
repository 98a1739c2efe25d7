/*
 * Sets options of glibc's allocator; elsewhere the call does nothing.
 */
#include "engine/platform/heap.h"

#ifdef __GLIBC__
#include <malloc.h>
#endif

void TuneHeapForTextures() {
#ifdef __GLIBC__
  mallopt(M_ARENA_MAX, 1);
  mallopt(M_MMAP_MAX, 0);
  mallopt(M_TRIM_THRESHOLD, -1);
#endif
}
