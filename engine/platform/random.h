#pragma once

#include <cstdint>
#include <mutex>

#include "engine/math/vector.h"

namespace ZAN {

class ZC_RANDOM;

// The engine's generator, published by its constructor; valid from start-up
// until shutdown deletes it.
extern ZC_RANDOM* zcRANDOM;

// One linear congruential generator. Draws are locked, since objects built on
// the loader thread draw too; the sequence depends only on the order of draws.
class ZC_RANDOM {
 public:
  explicit ZC_RANDOM(uint32_t seed);
  ~ZC_RANDOM();
  ZC_RANDOM(const ZC_RANDOM&) = delete;
  ZC_RANDOM& operator=(const ZC_RANDOM&) = delete;

  // Replaces the state; zcRANDOM stays as it is.
  void fSetSeed(uint32_t seed);
  uint32_t fGetSeed() const;

  // One step, then the low 31 bits of the state.
  int fNext();
  // One step, then the whole state.
  uint32_t fNextU();
  // a when a == b (no step); otherwise a + fNext() % (b - a), a signed
  // remainder: [a, b) for a < b, [a, 2a - b) for a > b.
  int fRandomInt(int a, int b);
  uint32_t fRandomUIntRange(uint32_t a, uint32_t b);
  bool fRandomBool();
  // a + u * (1 / 65535) * (b - a) with u the top 16 bits of the new state.
  float fRandomFloat(float a, float b);
  float fRandomFloatWide();
  // x from fRandomInt(x0, x1) first, then y from fRandomInt(y0, y1).
  ZS_POINT fRandomPoint(int x0, int y0, int x1, int y1);

 private:
  uint32_t fStep();
  int fIntLocked(int a, int b);

  mutable std::mutex lock;
  uint32_t seed;
};

}  // namespace ZAN
