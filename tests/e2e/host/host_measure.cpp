#include "e2e/host/host_measure.h"

#include <sys/resource.h>
#include <time.h>
#include <unistd.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>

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

long fPeakKilobytes() {
  rusage usage{};
  getrusage(RUSAGE_SELF, &usage);
  return usage.ru_maxrss;
}

}  // namespace

void ZC_LOOP_MEASURE::fOnUpdate(float frameDelta, int measuredUps) {
  if (measuredUps == 0) return;
  const ZT_CLOCK::time_point now = ZT_CLOCK::now();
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
}

void ZC_LOOP_MEASURE::fReport(int measuredUps, int measuredFps) const {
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
  for (int index = 3; index < 22 && fields >> field; ++index) {
  }
  unsigned long long startTicks = 0;
  fields >> startTicks;
  timespec now{};
  clock_gettime(CLOCK_BOOTTIME, &now);
  const double nowMs = static_cast<double>(now.tv_sec) * 1000.0 + now.tv_nsec / 1e6;
  return nowMs - static_cast<double>(startTicks) * 1000.0 / static_cast<double>(sysconf(_SC_CLK_TCK));
}

}  // namespace ZAN
