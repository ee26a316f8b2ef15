/*
 * Serves millisecond time through a function pointer that can be swapped atomically, with the
 * steady clock as the default.
 */
#include "engine/platform/posix/clock.h"

#include <atomic>
#include <chrono>
#include <ctime>

namespace ZAN {

namespace {
std::atomic<ZT_CLOCK_FUNCTION> zcCLOCK{nullptr};
}

uint32_t fSteadyClockMs() {
  using namespace std::chrono;
  return static_cast<uint32_t>(duration_cast<milliseconds>(steady_clock::now().time_since_epoch()).count());
}

uint32_t fGetTimeMs() {
  // Read once into a local, so a swap to null between the test and the call cannot matter.
  ZT_CLOCK_FUNCTION clock = zcCLOCK.load(std::memory_order_acquire);
  return clock ? clock() : fSteadyClockMs();
}

uint32_t fGetTimeMsInto(uint32_t* out) {
  uint32_t now = fGetTimeMs();
  if (out) *out = now;
  return now;
}

int fGetUnixTime() { return static_cast<int>(std::time(nullptr)); }

ZT_CLOCK_FUNCTION fSetClock(ZT_CLOCK_FUNCTION clock) { return zcCLOCK.exchange(clock, std::memory_order_acq_rel); }

}  // namespace ZAN
