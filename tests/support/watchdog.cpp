/*
 * Runs a bounded wait on a second thread: the destructor sets a flag under the mutex, wakes that
 * thread and joins it, while a bound that passes first records a test failure and runs the ending.
 */
#include "support/watchdog.h"

#include <gtest/gtest.h>

#include <chrono>

namespace ZAN::test {

ZC_WATCHDOG::ZC_WATCHDOG(std::string waitedFor, int boundMs, std::function<void()> ending)
    : what(std::move(waitedFor)), end(std::move(ending)), watcher([this, boundMs] { fWatch(boundMs); }) {}

ZC_WATCHDOG::~ZC_WATCHDOG() {
  {
    std::lock_guard<std::mutex> lock(mutex);
    stopping = true;
  }
  stopped.notify_all();
  watcher.join();
}

bool ZC_WATCHDOG::fFired() const {
  std::lock_guard<std::mutex> lock(mutex);
  return fired;
}

void ZC_WATCHDOG::fWatch(int boundMs) {
  std::unique_lock<std::mutex> lock(mutex);
  if (stopped.wait_for(lock, std::chrono::milliseconds(boundMs), [this] { return stopping; })) return;
  // Released while the ending runs, so fFired and the destructor can take the mutex meanwhile.
  lock.unlock();
  ADD_FAILURE() << "watchdog: still waiting for " << what << " after " << boundMs << " ms; ending it";
  if (end) end();
  lock.lock();
  fired = true;
}

}  // namespace ZAN::test
