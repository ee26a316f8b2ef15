#include "engine/platform/posix/lock.h"

#include <gtest/gtest.h>
#include <sys/syscall.h>
#include <unistd.h>

#include <atomic>
#include <fstream>
#include <string>
#include <thread>

#include "support/wait.h"

namespace ZAN {
namespace {

// True while the thread of this process sleeps in the kernel's wait for a
// lock (a futex), as a thread blocked on a taken mutex does.
bool fIsWaitingForALock(pid_t thread) {
  if (thread == 0) return false;
  std::ifstream call("/proc/self/task/" + std::to_string(thread) + "/syscall");
  long number = -1;
  return call >> number && number == SYS_futex;
}

TEST(Mutex, ReentrantForOwnerAndExclusiveForOthers) {
  ZC_MUTEX mutex;
  EXPECT_FALSE(mutex.fIsLocked());
  mutex.fLock();
  mutex.fLock();
  EXPECT_TRUE(mutex.fIsLocked());

  std::atomic<pid_t> otherThread{0};
  std::atomic<bool> entered{false};
  std::thread other([&] {
    otherThread = gettid();
    mutex.fLock();
    entered = true;
    mutex.fUnlock();
  });
  mutex.fUnlock();
  // However late the other thread runs, it either gets in (wrongly) or ends
  // up waiting for the lock.
  ASSERT_TRUE(test::fWaitUntil([&] { return entered || fIsWaitingForALock(otherThread); }, 30000, 1));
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
