#pragma once

#include <chrono>
#include <cstdint>

namespace ZAN {

// The host's own view of the frame loop, from the end of the loop's first
// counted second to the last update step. (The first second makes up for
// the time start-up took with a burst of updates, so it is left out.) It
// gives steps and frames per real second, game time (the sum of the frame
// deltas) against real time, and the processor time of the process and of
// the main thread (the loop's own, without the rasteriser's threads).
//
// It also reports each second of the engine's own (its update limiter's
// count of 60 slots, closed by the update that fills it), as it closes:
//   second updates=<n> frames=<n> ahead=<0|1> late=<s> real=<s> own=<s>
//          game=<s> clamped=<n>
// ahead: the loop slept before the update that closed it, so it kept up
// with its slots on its own; late: how long the machine kept the main
// thread from running since that sleep began (its run-queue wait, as the
// kernel counts it) - what the load, not the loop, made it late by; real
// and own: the second's length by the steady clock and by the engine's
// clock readings; game: the frame deltas summed; clamped: the deltas cut to
// the frame timer's bound.
class ZC_LOOP_MEASURE {
 public:
  // Puts a sleep that notes when the main thread goes to sleep in place of
  // the engine's, sleeping as the engine's does. Call on the main thread.
  void fInstallSleep();
  // measuredUps: the engine's figure, 0 until its first second has passed;
  // updateCount: the engine's count of the second, 0 when this update
  // closed one.
  void fOnUpdate(float frameDelta, int measuredUps, int updateCount, uint32_t ownMs, float maxDelta);
  void fOnDraw();
  // The "loop" line, with the engine's own measured rates.
  void fReport(int measuredUps, int measuredFps) const;

 private:
  using ZT_CLOCK = std::chrono::steady_clock;
  bool started = false;
  ZT_CLOCK::time_point start;
  ZT_CLOCK::time_point lastUpdate;
  double startCpuSeconds = 0.0;
  double startMainCpuSeconds = 0.0;
  int updates = 0;  // after the first
  int frames = 0;
  double gameSeconds = 0.0;
  // The engine second under way, from the update that closed the last.
  struct ZS_SECOND {
    bool open = false;
    ZT_CLOCK::time_point start;
    uint32_t startOwnMs = 0;
    int frames = 0;
    double game = 0.0;
    int clamped = 0;
  } second;
};

// Milliseconds since the process was started, as the kernel recorded it.
double fMillisecondsSinceProcessStart();

}  // namespace ZAN
