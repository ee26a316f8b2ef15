/*
 * Gathers timing figures for the frame loop and prints them as text lines. A replacement sleep
 * leaves notes in file-wide variables, and the next update step uses them to tell whether the loop
 * slept first and how long the main thread then waited for a processor. Updates open and close the
 * one-second records and carry the totals, draws add to the frame counts, and the report prints
 * the totals. The sleep must be installed on the thread that runs the updates, before the loop
 * starts.
 */
#include "e2e/host/host_measure.h"

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <thread>

#include "engine/platform/posix/sleep.h"

namespace ZAN {

namespace {

double fCpuSeconds() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  auto seconds = [](const timeval& t) { return static_cast<double>(t.tv_sec) + t.tv_usec / 1e6; };
  return seconds(usage.ru_utime) + seconds(usage.ru_stime);
}

// Called on the main thread.
double fThreadCpuSeconds() {
  timespec used{};
  clock_gettime(CLOCK_THREAD_CPUTIME_ID, &used);
  return static_cast<double>(used.tv_sec) + used.tv_nsec / 1e9;
}

// The time the calling thread has waited to run since it started, in
// seconds: the second figure of its schedstat.
double fRunQueueWaitSeconds() {
  // The path names the calling thread, so the measured thread must do the reading. If the file
  // can't be opened, the wait stays 0.
  std::ifstream stat("/proc/thread-self/schedstat");
  unsigned long long running = 0, waiting = 0;
  stat >> running >> waiting;
  return static_cast<double>(waiting) / 1e9;
}

// What the measuring sleep noted of the main thread's last sleep.
std::thread::id gMainThread;
bool gSleptSinceUpdate = false;
double gWaitAtLastSleep = 0.0;

void fMeasuredSleep(int milliseconds) {
  // Sleeps of other threads pass through unnoted, so they can't make an update look as if the loop
  // had slept.
  if (std::this_thread::get_id() == gMainThread) {
    gSleptSinceUpdate = true;
    // Read before sleeping, so that a late wake-up counts in the difference taken at the next
    // update.
    gWaitAtLastSleep = fRunQueueWaitSeconds();
  }
  fThreadSleep(milliseconds);
}

long fPeakKilobytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  // Linux gives this figure in kilobytes, so it needs no scaling.
  return usage.ru_maxrss;
}

}  // namespace

void ZC_LOOP_MEASURE::fInstallSleep() {
  gMainThread = std::this_thread::get_id();
  fSetSleep(&fMeasuredSleep);
}

void ZC_LOOP_MEASURE::fOnUpdate(float frameDelta, int measuredUps, int updateCount, uint32_t ownMs,
                                float maxDelta) {
  // Taken and cleared before the early return, so a sleep counts for one update only.
  const bool slept = gSleptSinceUpdate;
  gSleptSinceUpdate = false;
  if (measuredUps == 0) return;
  const ZT_CLOCK::time_point now = ZT_CLOCK::now();
  if (second.open) {
    second.game += frameDelta;
    // A delta cut to the bound equals it, hence >=: with a bound of 0.033, a step of 0.05 arrives
    // as 0.033 and is counted.
    if (maxDelta > 0.0f && frameDelta >= maxDelta) ++second.clamped;
  }
  if (updateCount == 0) {
    if (second.open) {
      const double late = slept ? fRunQueueWaitSeconds() - gWaitAtLastSleep : 0.0;
      // The unsigned subtraction survives a wrap of the millisecond clock: from 4294967000 to 704
      // is still 1000 ms.
      std::printf("second updates=%d frames=%d ahead=%d late=%.4f real=%.4f own=%.4f game=%.4f clamped=%d\n",
                  measuredUps, second.frames, slept ? 1 : 0, late,
                  std::chrono::duration<double>(now - second.start).count(),
                  static_cast<double>(ownMs - second.startOwnMs) / 1000.0, second.game, second.clamped);
    }
    // The new second starts from the readings that closed the old one, so no time falls between
    // them.
    second = ZS_SECOND{true, now, ownMs, 0, 0.0, 0};
  }
  if (!started) {
    // This step's delta lies before the start.
    started = true;
    start = now;
    startCpuSeconds = fCpuSeconds();
    startMainCpuSeconds = fThreadCpuSeconds();
  } else {
    ++updates;
    gameSeconds += frameDelta;
  }
  lastUpdate = now;
}

void ZC_LOOP_MEASURE::fOnDraw() {
  if (started) ++frames;
  if (second.open) ++second.frames;
}

void ZC_LOOP_MEASURE::fReport(int measuredUps, int measuredFps) const {
  // Measured to the last update, not to this call, so that shutting down doesn't lengthen it.
  const double real = std::chrono::duration<double>(lastUpdate - start).count();
  std::printf("loop updates=%d frames=%d real=%.4f game=%.4f cpu=%.4f main-cpu=%.4f peak-kb=%ld ups=%d fps=%d\n",
              updates, frames, real, gameSeconds, fCpuSeconds() - startCpuSeconds,
              fThreadCpuSeconds() - startMainCpuSeconds, fPeakKilobytes(), measuredUps, measuredFps);
}

double fMillisecondsSinceProcessStart() {
  // Field 22 of /proc/self/stat: the start in clock ticks since boot; the
  // name in field 2 may hold blanks, so count from its closing parenthesis.
  std::ifstream stat("/proc/self/stat");
  const std::string line((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
  std::istringstream fields(line.substr(line.rfind(')') + 2));
  std::string field;
  // The text now starts at field 3, so the loop drops fields 3 to 21 and leaves 22 next.
  for (int index = 3; index < 22 && fields >> field; ++index) {
  }
  unsigned long long startTicks = 0;
  fields >> startTicks;
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  const double nowMs = static_cast<double>(now.tv_sec) * 1000.0 + now.tv_nsec / 1e6;
  // With 100 ticks a second, a start at tick 5000 is 50000 ms; at 50250 ms since boot the result
  // is 250.
  return nowMs - static_cast<double>(startTicks) * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

}  // namespace ZAN
