#pragma once

#include <chrono>

namespace ZAN {

// The host's own view of the frame loop, from the end of the loop's first
// counted second to the last update step. (The first second makes up for
// the time start-up took with a burst of updates, so it is left out.) It
// gives steps and frames per real second, game time (the sum of the frame
// deltas) against real time, and the processor time of the process and of
// the main thread (the loop's own, without the rasteriser's threads).
class ZC_LOOP_MEASURE {
 public:
  // measuredUps: the engine's figure, 0 until its first second has passed.
  void fOnUpdate(float frameDelta, int measuredUps);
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
