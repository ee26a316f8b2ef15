#pragma once

#include <cstdint>
#include <vector>

namespace ZAN::test {

// Replaces the engine clock and sleep while it lives. The clock stands still
// until the test moves it; a sleep on the thread that installed the fake
// clock is recorded and moves the clock on by its length, so limiters run
// without real time. Other threads (a sound thread) really sleep, so they
// neither spin nor move the test's clock.
class ZC_FAKE_CLOCK {
 public:
  explicit ZC_FAKE_CLOCK(uint32_t startMs = 1000);
  ~ZC_FAKE_CLOCK();
  ZC_FAKE_CLOCK(const ZC_FAKE_CLOCK&) = delete;
  ZC_FAKE_CLOCK& operator=(const ZC_FAKE_CLOCK&) = delete;

  void fAdvance(uint32_t ms);
  void fSet(uint32_t nowMs);
  uint32_t fNow() const;
  // Every sleep made on the installing thread, in milliseconds, in order.
  const std::vector<int>& fSleeps() const;
  void fClearSleeps();
};

}  // namespace ZAN::test
