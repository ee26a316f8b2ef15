/*
 * Routes fSleep through one process-wide function pointer, so a replacement set by fSetSleep
 * serves later calls on every thread.
 */
#include "engine/platform/posix/sleep.h"

#include <atomic>
#include <chrono>
#include <thread>

namespace ZAN {

namespace {
std::atomic<ZT_SLEEP_FUNCTION> zcSLEEP{nullptr};
}

void fThreadSleep(int milliseconds) {
  if (milliseconds <= 0)
    std::this_thread::yield();
  else
    std::this_thread::sleep_for(std::chrono::milliseconds(milliseconds));
}

void fSleep(int milliseconds) {
  // Loaded once: a second read could find null if another thread put the real sleep back after the
  // test.
  ZT_SLEEP_FUNCTION sleep = zcSLEEP.load(std::memory_order_acquire);
  if (sleep)
    sleep(milliseconds);
  else
    fThreadSleep(milliseconds);
}

ZT_SLEEP_FUNCTION fSetSleep(ZT_SLEEP_FUNCTION sleep) { return zcSLEEP.exchange(sleep, std::memory_order_acq_rel); }

}  // namespace ZAN
