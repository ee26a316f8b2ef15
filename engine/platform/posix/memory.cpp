/*
 * Passes memory hints to the kernel and the C library's allocator without reporting whether they
 * were taken.
 */
#include "engine/platform/posix/memory.h"

#include <malloc.h>
#include <sys/mman.h>

#include <cstdint>

namespace ZAN::posix {

void fAdviseLargePages(void* start, size_t length) {
  constexpr uintptr_t LARGE_PAGE = uintptr_t(2) << 20;
  // Rounds inwards to 2 MiB bounds: a start at 1 MiB with a length of 4 MiB leaves 2 to 4 MiB.
  const uintptr_t from = (reinterpret_cast<uintptr_t>(start) + LARGE_PAGE - 1) & ~(LARGE_PAGE - 1);
  const uintptr_t to = (reinterpret_cast<uintptr_t>(start) + length) & ~(LARGE_PAGE - 1);
  if (to > from) madvise(reinterpret_cast<void*>(from), to - from, MADV_HUGEPAGE);
}

void fReturnLargeBlocksOnFree(size_t bytes) { mallopt(M_MMAP_THRESHOLD, static_cast<int>(bytes)); }

void fReleaseFreeMemory() { malloc_trim(0); }

}  // namespace ZAN::posix
