// The game's CPU while it idles on the title, asking for 60 frames a
// second: the whole process's CPU time over a few seconds of wall time, as
// a share of one core, split into the main thread, the software
// rasteriser's own threads and the rest; once with the rasteriser's threads
// (as it starts by default) and once with its work on the main thread
// (LP_NUM_THREADS=0), where a core that cannot draw 60 frames a second
// shows as a share near 100 %.
// One start of the game per iteration on a private X server; the median of
// the starts counts.
#include <benchmark/benchmark.h>
#include <unistd.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "bench/support/ratio_reporter.h"
#include "support/program.h"
#include "support/start_folder.h"
#include "support/wait.h"
#include "support/x_server.h"

namespace {

namespace fs = std::filesystem;
using namespace ZAN;

const char* const kGame = NONOGRAM_BINARY_DIR "/game/nonogram";
// After the caption turns, the fade away from the loading screen and the
// title's own fade in end well within this.
const auto kSettle = std::chrono::milliseconds(1500);
const auto kWindow = std::chrono::seconds(4);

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

void fRun(benchmark::State& state, const char* figure, const std::vector<std::string>& environment) {
  for (auto _ : state) {
    fs::remove_all(gFolder + "/user");
    fs::create_directories(gFolder + "/user");
    std::vector<std::string> variables = {"XDG_DATA_HOME=" + gFolder + "/user",
                                          "ALSOFT_CONF=" + gFolder + "/silent.conf"};
    variables.insert(variables.end(), environment.begin(), environment.end());
    test::ZC_PROGRAM game({kGame}, gFolder, variables, gFolder + "/program.log");
    const bool shown = test::fWaitUntil(
        [&] {
          std::string ids;
          test::fRunProgram({"xdotool", "search", "--onlyvisible", "--name", "^Nonogram$"}, &ids);
          return !ids.empty();
        },
        test::kWindowBoundMs, 20);
    if (!shown) {
      state.SkipWithError(("no title: " + game.fOutput()).c_str());
      break;
    }
    std::this_thread::sleep_for(kSettle);
    const ZS_THREAD_TIMES before = fThreadTimes(game.fPid());
    const auto from = std::chrono::steady_clock::now();
    std::this_thread::sleep_for(kWindow);
    const ZS_THREAD_TIMES after = fThreadTimes(game.fPid());
    const double wall = std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
    game.fEnd();
    ZS_SHARES& shares = gShares[figure];
    shares.main.push_back((after.main - before.main) / wall);
    shares.rasteriser.push_back((after.rasteriser - before.rasteriser) / wall);
    shares.rest.push_back((after.rest - before.rest) / wall);
    shares.total.push_back(shares.main.back() + shares.rasteriser.back() + shares.rest.back());
    state.SetIterationTime(wall);
    state.counters["core_share"] = shares.total.back();
  }
}

void BM_TitleIdleRasteriserThreads(benchmark::State& state) { fRun(state, "threads", {}); }
void BM_TitleIdleRasteriserOnMainThread(benchmark::State& state) {
  fRun(state, "main thread", {"LP_NUM_THREADS=0"});
}
BENCHMARK(BM_TitleIdleRasteriserThreads)->UseManualTime()->Iterations(3)->Unit(benchmark::kSecond);
BENCHMARK(BM_TitleIdleRasteriserOnMainThread)->UseManualTime()->Iterations(3)->Unit(benchmark::kSecond);

std::string fDescribe(ZS_SHARES& shares) {
  char text[160];
  std::snprintf(text, sizeof text, "%.0f %% of a core (main thread %.0f %%, rasteriser threads %.0f %%, others %.0f %%)",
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
  fs::copy(NONOGRAM_BINARY_DIR "/game/Resources", start.fResources(), fs::copy_options::recursive);
  start.fWrite("silent.conf", "[general]\ndrivers = null\n");
  bench::ZC_RATIO_REPORTER reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  ZS_SHARES& threads = gShares["threads"];
  ZS_SHARES& single = gShares["main thread"];
  if (!threads.total.empty() && !single.total.empty()) {
    std::printf("idle on the title, 60 fps asked, with the rasteriser's threads: %s; with its work on the main thread: "
                "%s; ratio %.2f (aim none: a figure to watch, lower is better)\n",
                fDescribe(threads).c_str(), fDescribe(single).c_str(),
                fMedian(threads.total) / fMedian(single.total));
  }
  benchmark::Shutdown();
  return 0;
}
