#include <gtest/gtest.h>

#include <cmath>
#include <cstdio>
#include <sstream>
#include <string>
#include <vector>

#include "e2e/host_run.h"

// The frame loop at the game's rates on a server without vertical sync, in
// real time. The exact logic of the limiters is tested on the fake clock
// (tests/SERVICE); here the verdict is the loop's own: each second of its
// limiter that it ended on time - it slept before the update that closed
// it - holds 60 updates, lasts a second and, unless a pass took so long
// that its frame delta was cut, 60 frames and its clock's game time; all
// within what the machine's load kept it from running (the kernel's count
// of its run-queue wait). A loaded machine or the
// sanitizers make the loop late; they never make a second it kept up with
// short, nor a second of any kind hold more than its rate.
namespace ZAN::test {
namespace {

// One "second" line of the host.
struct ZS_LOOP_SECOND {
  int updates = 0, frames = 0, clamped = 0;
  bool ahead = false;
  double late = 0, real = 0, own = 0, game = 0;
};

std::vector<ZS_LOOP_SECOND> fReadSeconds(const std::string& output) {
  std::vector<ZS_LOOP_SECOND> seconds;
  std::istringstream lines(output);
  std::string line;
  while (std::getline(lines, line)) {
    if (line.rfind("second ", 0) != 0) continue;
    const std::map<std::string, double> f = fReadFields(line + "\n", "second");
    ZS_LOOP_SECOND second;
    second.updates = static_cast<int>(f.at("updates"));
    second.frames = static_cast<int>(f.at("frames"));
    second.clamped = static_cast<int>(f.at("clamped"));
    second.ahead = f.at("ahead") != 0;
    second.late = f.at("late");
    second.real = f.at("real");
    second.own = f.at("own");
    second.game = f.at("game");
    seconds.push_back(second);
  }
  return seconds;
}

// Where the loop missed its pace of 60, one line each; none when it kept it.
std::vector<std::string> fPaceMissed(const std::vector<ZS_LOOP_SECOND>& seconds) {
  std::vector<std::string> missed;
  const auto note = [&](size_t i, const std::string& what) {
    missed.push_back("second " + std::to_string(i + 1) + ": " + what);
  };
  for (size_t i = 0; i < seconds.size(); ++i) {
    const ZS_LOOP_SECOND& s = seconds[i];
    if (s.updates > 61) note(i, std::to_string(s.updates) + " updates, more than its rate");
    if (!s.ahead) continue;
    // A slot the machine kept it from is one update fewer before the second
    // fills: the update of a late wake-up can close it.
    const int allowed = static_cast<int>(std::ceil(60.0 * (s.late + 0.002)));
    if (s.updates < 59 - allowed) note(i, std::to_string(s.updates) + " updates in a second it kept up with");
    if (s.real > 1.02 + s.late) note(i, "lasted " + std::to_string(s.real) + " s");
    // Frames are drawn by game time: a pass so long that its delta was cut
    // to the frame timer's bound leaves frames out, as it should.
    if (s.clamped > 0) continue;
    if (s.frames < s.updates - 2 || s.frames > s.updates + 2)
      note(i, std::to_string(s.frames) + " frames for " + std::to_string(s.updates) + " updates");
    if (std::fabs(s.game - s.own) > 0.005)
      note(i, "game time " + std::to_string(s.game) + " s in " + std::to_string(s.own) + " s of its clock");
  }
  return missed;
}

class HostPacing : public ZC_HOST_TEST {
 protected:
  // The host run until it has closed `wanted` seconds it kept up with (or
  // twice as many of any kind, or the bound passed), then closed; its
  // output.
  std::string fRunHost(const std::vector<std::string>& environment, size_t wanted) {
    std::unique_ptr<ZC_PROGRAM> host = fStartHost(fSilentDeviceSettings(), environment);
    const ZS_X_WINDOW window = fWaitUntilShown(*host);
    fWaitUntil(
        [&] {
          const std::vector<ZS_LOOP_SECOND> seconds = fReadSeconds(host->fOutput());
          size_t ahead = 0;
          for (const ZS_LOOP_SECOND& s : seconds) ahead += s.ahead;
          return ahead >= wanted || seconds.size() >= 2 * wanted;
        },
        kWindowBoundMs, 200);
    EXPECT_EQ(fCloseAndWait(*host, window), 0) << host->fOutput();
    return host->fOutput();
  }
};

TEST_F(HostPacing, SixtyUpdatesAndFramesInEverySecondTheLoopKeptUpWith) {
  // The software rasteriser on threads of its own, whatever the machine's
  // core count: the main thread's time is then the loop's.
  const std::string output = fRunHost({"LP_NUM_THREADS=4"}, 5);
  const std::vector<ZS_LOOP_SECOND> seconds = fReadSeconds(output);
  ASSERT_FALSE(seconds.empty()) << output;
  const std::vector<std::string> missed = fPaceMissed(seconds);
  EXPECT_TRUE(missed.empty()) << ::testing::PrintToString(missed) << "\n" << output;

  std::map<std::string, double> loop = fReadFields(output, "loop");
  const double real = loop["real"];
  const std::vector<std::vector<int>> firstFrame = fReadLines(output, "first-frame");
  ASSERT_EQ(firstFrame.size(), 1u);
  size_t ahead = 0;
  for (const ZS_LOOP_SECOND& s : seconds) ahead += s.ahead;
  const double cpuShare = loop["cpu"] / real, mainShare = loop["main-cpu"] / real;
  std::printf(
      "figures: first frame %d ms after process start; %zu seconds (%zu kept up with); %.2f updates and %.2f frames "
      "per second, game time %.4f s in %.4f s; CPU %.1f %% of one core (main thread %.1f %%); peak %.1f MB\n",
      firstFrame[0][0], seconds.size(), ahead, loop["updates"] / real, loop["frames"] / real, loop["game"], real,
      100.0 * cpuShare, 100.0 * mainShare, loop["peak-kb"] / 1024.0);
  RecordProperty("first_frame_ms", firstFrame[0][0]);
  RecordProperty("cpu_percent", static_cast<int>(100.0 * cpuShare + 0.5));
  RecordProperty("main_thread_cpu_percent", static_cast<int>(100.0 * mainShare + 0.5));
  RecordProperty("peak_kb", static_cast<int>(loop["peak-kb"]));
}

// The same check on a loop whose pacing is broken on purpose finds it out:
// without its limiters it runs far past 60 a second, and paced at 45 its
// seconds fall short though it keeps up with them.
TEST_F(HostPacing, TheCheckFailsALoopPacedWrongly) {
  for (const char* fault : {"no-limit", "slow"}) {
    SCOPED_TRACE(fault);
    const std::string output = fRunHost({"LP_NUM_THREADS=4", std::string("NONOGRAM_E2E_PACE_FAULT=") + fault}, 2);
    const std::vector<ZS_LOOP_SECOND> seconds = fReadSeconds(output);
    ASSERT_FALSE(seconds.empty()) << output;
    EXPECT_FALSE(fPaceMissed(seconds).empty()) << output;
  }
}

}  // namespace
}  // namespace ZAN::test
