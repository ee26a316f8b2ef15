#pragma once

#include <chrono>

namespace ZAN {

// The host's own view of the frame loop, from the first update step to the
// last: steps and frames per real second, game time (the sum of the frame
// deltas) against real time, and the processor time of the process and of
// the main thread (the loop's own, without the rasteriser's threads).
class ZC_LOOP_MEASURE {
 public:
  void fOnUpdate(float frameDelta);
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
};

// Milliseconds since the process was started, as the kernel recorded it.
double fMillisecondsSinceProcessStart();

}  // namespace ZAN
