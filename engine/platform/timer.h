#pragma once

#include <atomic>
#include <cstdint>

namespace ZAN {

// Seconds of the last frame, clamped; written by the frame timer on the main
// thread, read by every thread that animates (the sound thread too).
extern std::atomic<float> zcFRAME_DELTA;

// Measures the time between ticks on the engine clock.
class ZC_TIMER {
 public:
  // Where each tick writes its delta; null writes nowhere.
  std::atomic<float>* output = nullptr;
  uint32_t startMs;
  uint32_t nowMs;
  uint32_t lastMs;
  float totalSeconds = 0.0f;
  float deltaSeconds = 0.0f;
  // Upper bound of a delta in seconds; 0 leaves deltas unclamped.
  float maxDelta = 0.0f;
  uint32_t deltaMs = 0;

  // Reads the clock once: the first tick measures from construction.
  ZC_TIMER();

  // Seconds since the previous tick (or construction), clamped to maxDelta.
  float fTick();
  // The clock of the last tick, in seconds.
  float fGetTime() const;
};

}  // namespace ZAN
