#pragma once

#include <atomic>
#include <mutex>

namespace ZAN {

// A re-entrant lock: the owning thread may take it again, and must release it
// as often as it took it. It is also the type of the one audio lock.
class ZC_MUTEX {
 public:
  ZC_MUTEX() = default;
  ZC_MUTEX(const ZC_MUTEX&) = delete;
  ZC_MUTEX& operator=(const ZC_MUTEX&) = delete;

  // Tries first and waits only when another thread holds the lock.
  void fLock();
  void fUnlock();
  // True while some thread holds the lock.
  bool fIsLocked() const;

 private:
  std::recursive_mutex section;
  std::atomic<int> depth{0};
};

// Holds a ZC_MUTEX for the lifetime of a scope.
class ZC_SCOPED_LOCK {
 public:
  explicit ZC_SCOPED_LOCK(ZC_MUTEX& mutex) : mutex(mutex) { mutex.fLock(); }
  ~ZC_SCOPED_LOCK() { mutex.fUnlock(); }
  ZC_SCOPED_LOCK(const ZC_SCOPED_LOCK&) = delete;
  ZC_SCOPED_LOCK& operator=(const ZC_SCOPED_LOCK&) = delete;

 private:
  ZC_MUTEX& mutex;
};

}  // namespace ZAN
