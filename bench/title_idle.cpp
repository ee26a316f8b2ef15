// The game's CPU while it idles on a still screen, asking for 60 frames a
// second: the whole process's CPU time over a few seconds of wall time, as
// a share of one core, split into the main thread, the software
// rasteriser's own threads and the rest. Three still screens: the title,
// a menu (the packs, reached with the title's Play) and a level with
// nothing moving; beside them, on the same X server, the peer puzzle
// program "pattern" idling on its window.
// One start of a program per iteration on a private X server; the median of
// the starts counts.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "bench/support/game_folder.h"
#include "bench/support/ratio_reporter.h"
#include "support/image.h"
#include "support/program.h"
#include "support/start_folder.h"
#include "support/wait.h"
#include "support/window_driver.h"
#include "support/x_server.h"

namespace {

namespace fs = std::filesystem;
using namespace ZAN;

const char* const kGame = NONOGRAM_BINARY_DIR "/game/nonogram";
const char* const kPeer = "/usr/games/sgt-pattern";
const char* const kSaveFolder = "/user/Gridwork Games/Nonogram/";
// After a screen is reached, the fades and slides that bring it in end well
// within this.
const auto kSettle = std::chrono::milliseconds(1500);
const auto kWindow = std::chrono::seconds(4);
constexpr double kAimShare = 0.15;

// The packs menu at rest, as drawn: its bar, pack 1's padlock.
constexpr test::ZS_LOGICAL_BOX kBar = {0, 700, 1024, 768};
constexpr uint32_t kBarColor = 0x173F47;
constexpr test::ZS_LOGICAL_BOX kPackOneLock = {480, 340, 544, 420};
constexpr uint32_t kPadlockColor = 0xE9B949;
constexpr int kPlayX = 512, kPlayY = 474;

std::string gFolder;

// CPU seconds so far of each kind of thread of a process.
struct ZS_THREAD_TIMES {
  double main = 0;
  double rasteriser = 0;
  double rest = 0;
};

// Shares of one core, by kind of thread, over the starts of a benchmark.
struct ZS_SHARES {
  std::vector<double> total, main, rasteriser, rest;
};
std::map<std::string, ZS_SHARES> gShares;

double fMedian(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

std::string fReadLine(const fs::path& file) {
  std::ifstream in(file);
  std::string line;
  std::getline(in, line);
  return line;
}

// From /proc: user and system time of every thread still alive.
ZS_THREAD_TIMES fThreadTimes(int pid) {
  ZS_THREAD_TIMES times;
  const double tick = static_cast<double>(sysconf(_SC_CLK_TCK));
  std::error_code error;
  for (const fs::directory_entry& task : fs::directory_iterator("/proc/" + std::to_string(pid) + "/task", error)) {
    const std::string stat = fReadLine(task.path() / "stat");
    // The fields after the name, which is in parentheses and may hold spaces.
    std::istringstream fields(stat.substr(stat.rfind(')') + 2));
    std::string field;
    double user = 0, system = 0;
    for (int index = 3; fields >> field; ++index) {
      if (index == 14) user = std::stod(field);
      if (index == 15) {
        system = std::stod(field);
        break;
      }
    }
    const double seconds = (user + system) / tick;
    const std::string name = fReadLine(task.path() / "comm");
    if (task.path().filename() == std::to_string(pid))
      times.main += seconds;
    else if (name.rfind("llvmpipe", 0) == 0)
      times.rasteriser += seconds;
    else
      times.rest += seconds;
  }
  return times;
}

// A started program brought to its still screen; an empty text when it got
// there, else what went wrong.
using ZT_REACH = std::function<std::string(test::ZC_PROGRAM& program)>;

struct ZS_SCENE {
  std::vector<std::string> command;
  const char* caption;
  ZT_REACH reach;  // more steps after the window is shown, or none
  bool seeded = false;  // a profile past the tutorial, as a returning player has
};

void fSeed() {
  fs::create_directories(gFolder + kSaveFolder);
  test::ZC_PROGRAM seed({E2E_SEED_PLAYERS, gFolder + kSaveFolder, E2E_TEMPLATE_PLAYER, "249", "5", "3210"}, gFolder,
                        {}, gFolder + "/seed.log");
  seed.fWaitForExit(test::kProgramBoundMs);
}

void fRun(benchmark::State& state, const char* figure, const ZS_SCENE& scene) {
  for (auto _ : state) {
    fs::remove_all(gFolder + "/user");
    fs::create_directories(gFolder + "/user");
    if (scene.seeded) fSeed();
    const std::vector<std::string> variables = {"XDG_DATA_HOME=" + gFolder + "/user",
                                                "ALSOFT_CONF=" + gFolder + "/silent.conf"};
    test::ZC_PROGRAM program(scene.command, gFolder, variables, gFolder + "/program.log");
    test::ZS_X_WINDOW window;
    if (!test::fWaitForCaption(program.fPid(), scene.caption, window)) {
      state.SkipWithError(("no window: " + program.fOutput()).c_str());
      break;
    }
    const std::string failure = scene.reach ? scene.reach(program) : std::string();
    if (!failure.empty()) {
      state.SkipWithError((failure + ": " + program.fOutput()).c_str());
      break;
    }
    std::this_thread::sleep_for(kSettle);
    const ZS_THREAD_TIMES before = fThreadTimes(program.fPid());
    const auto from = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(kWindow);
    const ZS_THREAD_TIMES after = fThreadTimes(program.fPid());
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
    program.fEnd();
    ZS_SHARES& shares = gShares[figure];
    shares.main.push_back((after.main - before.main) / wall);
    shares.rasteriser.push_back((after.rasteriser - before.rasteriser) / wall);
    shares.rest.push_back((after.rest - before.rest) / wall);
    shares.total.push_back(shares.main.back() + shares.rasteriser.back() + shares.rest.back());
    state.SetIterationTime(wall);
    state.counters["core_share"] = shares.total.back();
  }
}

std::string fToThePacks(test::ZC_PROGRAM& program) {
  test::ZS_X_WINDOW window;
  if (!test::fWaitForCaption(program.fPid(), "Nonogram", window)) return "no window";
  test::ZS_IMAGE shot;
  const bool there = test::fClickUntil(
      window, kPlayX, kPlayY, test::fScreenshotPath("bench_idle_packs.png"),
      [&](const test::ZS_IMAGE& image) {
        return test::fCountIn(image, window, kBar, kBarColor) > 5000 &&
               test::fCountIn(image, window, kPackOneLock, kPadlockColor) > 300;
      },
      shot);
  return there ? "" : "the packs menu never showed";
}

std::string fToTheLevel(test::ZC_PROGRAM& program) {
  return program.fWaitForOutput("settled", test::kWindowBoundMs) ? "" : "the level never settled";
}

void BM_IdleTitle(benchmark::State& state) { fRun(state, "title", {{kGame}, "Nonogram", {}}); }
void BM_IdleMenu(benchmark::State& state) { fRun(state, "menu", {{kGame}, "Nonogram", &fToThePacks, true}); }
void BM_IdleLevel(benchmark::State& state) { fRun(state, "level", {{E2E_LEVEL_HOST}, "Nonogram", &fToTheLevel}); }
void BM_IdlePeer(benchmark::State& state) { fRun(state, "peer", {{kPeer}, "Pattern", {}}); }
BENCHMARK(BM_IdleTitle)->UseManualTime()->Iterations(2)->Unit(benchmark::kSecond);
BENCHMARK(BM_IdleMenu)->UseManualTime()->Iterations(2)->Unit(benchmark::kSecond);
BENCHMARK(BM_IdleLevel)->UseManualTime()->Iterations(2)->Unit(benchmark::kSecond);
BENCHMARK(BM_IdlePeer)->UseManualTime()->Iterations(2)->Unit(benchmark::kSecond);

std::string fDescribe(ZS_SHARES& shares) {
  char text[160];
  std::snprintf(text, sizeof text, "%.1f %% of a core (main thread %.1f %%, rasteriser threads %.1f %%, others %.1f %%)",
                fMedian(shares.total) * 100, fMedian(shares.main) * 100, fMedian(shares.rasteriser) * 100,
                fMedian(shares.rest) * 100);
  return text;
}

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  test::ZC_X_SERVER server(1280, 1024);
  test::ZC_START_FOLDER start;
  gFolder = start.fPath();
  bench::fFillGameFolder(start);
  bench::ZC_RATIO_REPORTER reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  std::fflush(stdout);
  ZS_SHARES& peer = gShares["peer"];
  for (const char* screen : {"title", "menu", "level"}) {
    ZS_SHARES& ours = gShares[screen];
    if (ours.total.empty() || peer.total.empty()) continue;
    const double peerShare = fMedian(peer.total);
    char ratio[32] = "n/a, the peer at 0";
    if (peerShare > 0) std::snprintf(ratio, sizeof ratio, "%.1f", fMedian(ours.total) / peerShare);
    std::printf("idle on the %s, 60 fps asked: %s; the peer %.1f %%; ratio %s (aim %.0f %% of a core)\n", screen,
                fDescribe(ours).c_str(), peerShare * 100, ratio, kAimShare * 100);
  }
  benchmark::Shutdown();
  return 0;
}
