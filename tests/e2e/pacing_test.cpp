#include <gtest/gtest.h>

#include <chrono>
#include <cstdio>
#include <thread>

#include "e2e/host_run.h"

// The frame loop at the game's rates on a server without vertical sync:
// both limiters hold 60 per second, game time keeps up with real time, and
// the main thread sleeps between passes instead of spinning.
namespace ZAN::test {
namespace {

using HostPacing = ZC_HOST_TEST;

TEST_F(HostPacing, SixtyUpdatesAndFramesPerSecondOverFiveSeconds) {
  // The software rasteriser on threads of its own, whatever the machine's
  // core count: the main thread's time is then the loop's.
  std::unique_ptr<ZC_PROGRAM> host = fStartHost(fSilentDeviceSettings(), {"LP_NUM_THREADS=4"});
  const ZS_X_WINDOW window = fWaitUntilShown(*host);
  // The measurement itself: the loop running on its own for five seconds
  // after its first (the host leaves that one out).
  std::this_thread::sleep_for(std::chrono::seconds(6));
  ASSERT_EQ(fCloseAndWait(*host, window), 0) << host->fOutput();

  const std::string output = host->fOutput();
  std::map<std::string, double> loop = fReadFields(output, "loop");
  ASSERT_GT(loop["real"], 4.5) << output;
  const double real = loop["real"];
  EXPECT_NEAR(loop["updates"] / real, 60.0, 2.0) << output;
  EXPECT_NEAR(loop["frames"] / real, 60.0, 2.0) << output;
  EXPECT_NEAR(loop["ups"], 60.0, 2.0) << "the engine's own measure";
  EXPECT_NEAR(loop["fps"], 60.0, 2.0) << "the engine's own measure";
  EXPECT_NEAR(loop["game"] / real, 1.0, 0.05) << "game time against real time";
  // A loop that spins keeps the main thread busy all the time; this one
  // sleeps out most of every slot.
  const double cpuShare = loop["cpu"] / real, mainShare = loop["main-cpu"] / real;
  EXPECT_LT(mainShare, 0.5);

  const std::vector<std::vector<int>> firstFrame = fReadLines(output, "first-frame");
  ASSERT_EQ(firstFrame.size(), 1u);
  std::printf(
      "figures: first frame %d ms after process start; %.2f updates and %.2f frames per second, game time %.4f s "
      "in %.4f s; CPU %.1f %% of one core (main thread %.1f %%); peak %.1f MB\n",
      firstFrame[0][0], loop["updates"] / real, loop["frames"] / real, loop["game"], real, 100.0 * cpuShare,
      100.0 * mainShare, loop["peak-kb"] / 1024.0);
  RecordProperty("first_frame_ms", firstFrame[0][0]);
  RecordProperty("cpu_percent", static_cast<int>(100.0 * cpuShare + 0.5));
  RecordProperty("main_thread_cpu_percent", static_cast<int>(100.0 * mainShare + 0.5));
  RecordProperty("peak_kb", static_cast<int>(loop["peak-kb"]));
}

}  // namespace
}  // namespace ZAN::test
