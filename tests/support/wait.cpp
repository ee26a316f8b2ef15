/*
 * Polls a condition against an end fixed once on the steady clock, so time spent inside the
 * condition counts towards the bound just as the sleeps do.
 */
#include "support/wait.h"

#include <algorithm>
#include <thread>

namespace ZAN::test {

ZC_DEADLINE::ZC_DEADLINE(int timeoutMs)
    : end(std::chrono::steady_clock::now() + std::chrono::milliseconds(timeoutMs)) {}

int ZC_DEADLINE::fLeftMs() const {
  // The cast cuts off fractions: with 0.9 ms left this gives 0, which fPassed takes as passed.
  const auto left = std::chrono::duration_cast<std::chrono::milliseconds>(end - std::chrono::steady_clock::now());
  return static_cast<int>(std::max<long long>(left.count(), 0));
}

bool fWaitUntil(const std::function<bool()>& condition, int timeoutMs, int pollMs) {
  const ZC_DEADLINE deadline(timeoutMs);
  while (true) {
    // Checked before the deadline, so a timeout of 0 still looks once.
    if (condition()) return true;
    if (deadline.fPassed()) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(std::min(deadline.fLeftMs(), pollMs)));
  }
}

}  // namespace ZAN::test
