/*
 * Keeps a count of holds beside the recursive mutex, which itself cannot be asked whether it is
 * held.
 */
#include "engine/platform/posix/lock.h"

namespace ZAN {

void ZC_MUTEX::fLock() {
  if (!section.try_lock()) section.lock();
  depth.fetch_add(1, std::memory_order_relaxed);
}

void ZC_MUTEX::fUnlock() {
  depth.fetch_sub(1, std::memory_order_relaxed);
  section.unlock();
}

bool ZC_MUTEX::fIsLocked() const { return depth.load(std::memory_order_relaxed) > 0; }

}  // namespace ZAN
