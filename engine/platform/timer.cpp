/*
 * Each tick turns the difference of two millisecond clock readings into a clamped delta, adds it
 * to a running total and publishes it through output.
 */
#include "engine/platform/timer.h"

#include "engine/platform/posix/clock.h"

namespace ZAN {

std::atomic<float> zcFRAME_DELTA{0.0f};

ZC_TIMER::ZC_TIMER() : startMs(fGetTimeMs()), nowMs(startMs), lastMs(startMs) {}

float ZC_TIMER::fTick() {
  const uint32_t now = fGetTimeMs();
  nowMs = now;
  const uint32_t difference = now - lastMs;  // unsigned: right across a wrap
  deltaMs = difference;
  deltaSeconds = static_cast<float>(difference) / 1000.0f;
  lastMs = now;
  // lastMs has already moved on, so time cut off here is dropped: 400 ms with maxDelta 0.25 counts
  // as 250.
  if (maxDelta != 0.0f && deltaSeconds > maxDelta) {
    deltaSeconds = maxDelta;
    deltaMs = static_cast<uint32_t>(maxDelta * 1000.0f);
  }
  if (output) output->store(deltaSeconds, std::memory_order_relaxed);
  totalSeconds += deltaSeconds;
  return deltaSeconds;
}

float ZC_TIMER::fGetTime() const { return static_cast<float>(nowMs) / 1000.0f; }

}  // namespace ZAN
