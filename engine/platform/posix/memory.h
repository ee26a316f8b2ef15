#pragma once

#include <cstddef>

namespace ZAN::posix {

// Asks for large pages where the range covers them whole: a large buffer
// written once from start to end then takes one page fault per large page
// instead of one per small page. Only a hint; nothing changes where it is
// not taken.
void fAdviseLargePages(void* start, size_t length);

}  // namespace ZAN::posix
