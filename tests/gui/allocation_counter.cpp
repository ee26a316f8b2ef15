/*
 * Replaces the global operator new and delete with malloc and free, and counts the calls of new
 * while a ZC_ALLOCATION_COUNTER lives.
 */
#include "gui/allocation_counter.h"

#include <atomic>
#include <cstdlib>
#include <new>

namespace {

std::atomic<bool> counting{false};
std::atomic<int> allocations{0};

}  // namespace

// The program's allocation functions, replaced so that the counter sees them.
void* operator new(std::size_t size) {
  if (counting) ++allocations;
  // malloc may return null for size 0, which would look like a failure here, so one byte is asked
  // for.
  if (void* memory = std::malloc(size != 0 ? size : 1)) return memory;
  throw std::bad_alloc();
}
void operator delete(void* memory) noexcept { std::free(memory); }
void operator delete(void* memory, std::size_t) noexcept { std::free(memory); }

namespace ZAN::test {

ZC_ALLOCATION_COUNTER::ZC_ALLOCATION_COUNTER() {
  allocations = 0;
  counting = true;
}

ZC_ALLOCATION_COUNTER::~ZC_ALLOCATION_COUNTER() { counting = false; }

int ZC_ALLOCATION_COUNTER::fCount() const { return allocations; }

}  // namespace ZAN::test
