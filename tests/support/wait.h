#pragma once

#include <chrono>
#include <functional>

namespace ZAN::test {

// A point in time that a bounded wait must not pass.
class ZC_DEADLINE {
 public:
  explicit ZC_DEADLINE(int timeoutMs);
  // What is left of the time, 0 once it has passed.
  int fLeftMs() const;
  bool fPassed() const { return fLeftMs() == 0; }

 private:
  std::chrono::steady_clock::time_point end;
};

// Looks at the condition every pollMs until it holds (true) or the timeout
// has passed (false). The one way the harness waits for something to come.
bool fWaitUntil(const std::function<bool()>& condition, int timeoutMs, int pollMs = 50);

}  // namespace ZAN::test
