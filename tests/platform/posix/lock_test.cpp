#include "engine/platform/posix/lock.h"

#include <gtest/gtest.h>

#include <atomic>
#include <thread>

namespace ZAN {
namespace {

TEST(Mutex, ReentrantForOwnerAndExclusiveForOthers) {
  ZC_MUTEX mutex;
  EXPECT_FALSE(mutex.fIsLocked());
  mutex.fLock();
  mutex.fLock();
  EXPECT_TRUE(mutex.fIsLocked());

  std::atomic<bool> entered{false};
  std::thread other([&] {
    mutex.fLock();
    entered = true;
    mutex.fUnlock();
  });
  mutex.fUnlock();
  std::this_thread::sleep_for(std::chrono::milliseconds(30));
  EXPECT_FALSE(entered) << "one release of two must keep the lock held";
  EXPECT_TRUE(mutex.fIsLocked());
  mutex.fUnlock();
  other.join();
  EXPECT_TRUE(entered);
  EXPECT_FALSE(mutex.fIsLocked());
}

TEST(Mutex, ScopedLockReleasesOnScopeExit) {
  ZC_MUTEX mutex;
  {
    ZC_SCOPED_LOCK hold(mutex);
    EXPECT_TRUE(mutex.fIsLocked());
  }
  EXPECT_FALSE(mutex.fIsLocked());
}

}  // namespace
}  // namespace ZAN
