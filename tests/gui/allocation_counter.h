#pragma once

namespace ZAN::test {

// Counts the operator new calls of this program while it lives, so a test
// can show that a piece of code allocates nothing.
class ZC_ALLOCATION_COUNTER {
 public:
  ZC_ALLOCATION_COUNTER();
  ~ZC_ALLOCATION_COUNTER();
  ZC_ALLOCATION_COUNTER(const ZC_ALLOCATION_COUNTER&) = delete;
  ZC_ALLOCATION_COUNTER& operator=(const ZC_ALLOCATION_COUNTER&) = delete;

  int fCount() const;
};

}  // namespace ZAN::test
