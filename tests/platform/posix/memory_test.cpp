#include "engine/platform/posix/memory.h"

#include <gtest/gtest.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <vector>

namespace ZAN::posix {
namespace {

// A sanitizer's allocator keeps freed blocks for itself a while: there is
// nothing of the system allocator's to watch.
#if defined(__SANITIZE_ADDRESS__)
constexpr bool kSystemAllocator = false;
#else
constexpr bool kSystemAllocator = true;
#endif

long fResidentKb() {
  long pages = 0, resident = 0;
  FILE* statm = std::fopen("/proc/self/statm", "r");
  if (statm == nullptr) return -1;
  const int read = std::fscanf(statm, "%ld %ld", &pages, &resident);
  std::fclose(statm);
  return read == 2 ? resident * (sysconf(_SC_PAGESIZE) / 1024) : -1;
}

// A block whose every page was written (and is kept written: the compiler
// may not drop the stores because the block is freed unread).
void* fTouched(size_t bytes) {
  void* block = std::malloc(bytes);
  std::memset(block, 0x5A, bytes);
  asm volatile("" : : "r"(block) : "memory");
  return block;
}

const size_t kPicture = size_t(3) << 20;  // a 1024x768 picture of four bytes a pixel

// A picture freed after a larger one was freed before it, with a block
// made after it still held: left alone, the allocator keeps its pages as a
// hole in the heap.
TEST(Memory, ALargeBlockGoesBackWhenFreed) {
  if (!kSystemAllocator) GTEST_SKIP() << "not the system allocator";
  fReturnLargeBlocksOnFree(size_t(1) << 20);
  std::free(fTouched(2 * kPicture));
  void* picture = fTouched(kPicture);
  void* after = fTouched(64);
  const long held = fResidentKb();
  std::free(picture);
  EXPECT_LT(fResidentKb(), held - 2048);
  std::free(after);
}

// Thousands of small blocks freed below one still in use: their pages go
// back only when asked for.
TEST(Memory, FreePagesInTheHeapGoBackWhenAsked) {
  if (!kSystemAllocator) GTEST_SKIP() << "not the system allocator";
  std::vector<void*> blocks;
  for (int index = 0; index < 8192; ++index) blocks.push_back(fTouched(1024));
  void* last = fTouched(64);
  for (void* block : blocks) std::free(block);
  const long held = fResidentKb();
  fReleaseFreeMemory();
  EXPECT_LT(fResidentKb(), held - 4096);
  std::free(last);
}

}  // namespace
}  // namespace ZAN::posix
