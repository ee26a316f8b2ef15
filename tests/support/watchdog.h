#pragma once

#include <condition_variable>
#include <functional>
#include <mutex>
#include <string>
#include <thread>

namespace ZAN::test {

// Guards a wait that could last for ever (a modal box, a started program).
// When the bound passes before the watchdog is destroyed, the test fails
// with a message naming what it waited for, and `end` runs to end that
// thing, so the waiting thread gets on and the test ends within its bound.
class ZC_WATCHDOG {
 public:
  ZC_WATCHDOG(std::string what, int boundMs, std::function<void()> end);
  // Stops watching; waits for `end` when it is running.
  ~ZC_WATCHDOG();
  ZC_WATCHDOG(const ZC_WATCHDOG&) = delete;
  ZC_WATCHDOG& operator=(const ZC_WATCHDOG&) = delete;

  // True once the bound has passed and `end` ran.
  bool fFired() const;

 private:
  void fWatch(int boundMs);

  std::string what;
  std::function<void()> end;
  mutable std::mutex mutex;
  std::condition_variable stopped;
  bool stopping = false;
  bool fired = false;
  std::thread watcher;
};

}  // namespace ZAN::test
