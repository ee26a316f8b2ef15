/*
 * Draws random numbers from one 32-bit state that fStep advances. Public draws take the lock,
 * directly or through another draw, while fStep and fIntLocked expect it to be held. The mutex is
 * not recursive, so code under the lock must not call a public draw.
 */
#include "engine/platform/random.h"

namespace ZAN {

ZC_RANDOM* zcRANDOM = nullptr;

namespace {
using ZC_GUARD = std::lock_guard<std::mutex>;
constexpr float RANDOM_FLOAT_UNIT = 1.0f / 65535.0f;
}  // namespace

ZC_RANDOM::ZC_RANDOM(uint32_t seed) : seed(seed) { zcRANDOM = this; }

ZC_RANDOM::~ZC_RANDOM() {
  // A generator built later may have taken the pointer over, and then it must stay.
  if (zcRANDOM == this) zcRANDOM = nullptr;
}

void ZC_RANDOM::fSetSeed(uint32_t newSeed) {
  ZC_GUARD guard(lock);
  seed = newSeed;
}

uint32_t ZC_RANDOM::fGetSeed() const {
  ZC_GUARD guard(lock);
  return seed;
}

uint32_t ZC_RANDOM::fStep() {
  seed = seed * 1664525u + 1013904223u;
  return seed;
}

int ZC_RANDOM::fIntLocked(int a, int b) {
  if (a == b) return a;
  const int64_t next = static_cast<int64_t>(fStep() & 0x7FFFFFFFu);
  // The difference is taken in 64 bits, since b - a may not fit an int. With a = 10 and b = 4 the
  // remainder by -6 is 0 to 5, giving 10 to 15.
  return static_cast<int>(a + next % (static_cast<int64_t>(b) - a));
}

int ZC_RANDOM::fNext() {
  ZC_GUARD guard(lock);
  return static_cast<int>(fStep() & 0x7FFFFFFFu);
}

uint32_t ZC_RANDOM::fNextU() {
  ZC_GUARD guard(lock);
  return fStep();
}

int ZC_RANDOM::fRandomInt(int a, int b) {
  ZC_GUARD guard(lock);
  return fIntLocked(a, b);
}

uint32_t ZC_RANDOM::fRandomUIntRange(uint32_t a, uint32_t b) {
  ZC_GUARD guard(lock);
  if (a == b) return a;
  return a + fStep() % (b - a);
}

bool ZC_RANDOM::fRandomBool() { return fRandomInt(0, 2) == 1; }

float ZC_RANDOM::fRandomFloat(float a, float b) {
  ZC_GUARD guard(lock);
  const float u = static_cast<float>(fStep() >> 16);
  return a + u * RANDOM_FLOAT_UNIT * (b - a);
}

float ZC_RANDOM::fRandomFloatWide() { return fRandomFloat(-10000.0f, 10000.0f); }

ZS_POINT ZC_RANDOM::fRandomPoint(int x0, int y0, int x1, int y1) {
  // One lock over both draws keeps another thread from stepping the state between x and y.
  ZC_GUARD guard(lock);
  const int x = fIntLocked(x0, x1);
  const int y = fIntLocked(y0, y1);
  return ZS_POINT(x, y);
}

}  // namespace ZAN
