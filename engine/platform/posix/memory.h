#pragma once

#include <cstddef>

namespace ZAN::posix {

// Asks for large pages where the range covers them whole: a large buffer
// written once from start to end then takes one page fault per large page
// instead of one per small page. Only a hint; nothing changes where it is
// not taken.
void fAdviseLargePages(void* start, size_t length);

// Blocks of at least `bytes` get pages of their own from the system and give
// them back the moment they are freed. Left alone, the allocator raises
// that bound to the largest block freed so far, and from then on pictures
// decoded, uploaded and let go stay in the process as holes in its heap.
void fReturnLargeBlocksOnFree(size_t bytes);
// Gives the free pages inside every allocator arena back to the system,
// those of threads that have ended too.
void fReleaseFreeMemory();

}  // namespace ZAN::posix
