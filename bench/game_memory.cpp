// The game's memory on its title, side by side with about the least an
// OpenGL program holds on the same driver: a program that keeps one
// 1024x1024 texture and draws it at 60 frames a second (reference/
// gl_texture_holder.cpp). Both run at once on one private X server and are
// measured once they have been at rest a while: their private memory (the
// pages no other process shares, clean or dirty) and resident memory, from
// /proc/<pid>/smaps_rollup, and the peak resident memory of the run so far.
// One start of each per iteration; the median of every start counts.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <fstream>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include "bench/support/game_folder.h"
#include "bench/support/ratio_reporter.h"
#include "support/program.h"
#include "support/start_folder.h"
#include "support/wait.h"
#include "support/x_server.h"

namespace {

namespace fs = std::filesystem;
using namespace ZAN;

const char* const kGame = NONOGRAM_BINARY_DIR "/game/nonogram";
const char* const kHolder = NONOGRAM_BINARY_DIR "/bench/gl_texture_holder";
// After the caption turns, the fade away from the loading screen and the
// title's own fade in end well within this.
const auto kSettle = std::chrono::milliseconds(2500);
const double kAimAboveMb = 20.0;

std::string gFolder;

// Kilobytes of one process, as the kernel counts them.
struct ZS_MEMORY {
  double privateKb = 0;
  double residentKb = 0;
  double peakKb = 0;
};
std::map<std::string, std::vector<ZS_MEMORY>> gMemory;

double fMedian(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// The kilobytes of the named fields of a /proc file of "Name: value kB" lines.
std::map<std::string, double> fReadKb(const std::string& path) {
  std::map<std::string, double> fields;
  std::ifstream in(path);
  std::string line;
  while (std::getline(in, line)) {
    const size_t colon = line.find(':');
    if (colon == std::string::npos) continue;
    std::istringstream value(line.substr(colon + 1));
    double kb = 0;
    if (value >> kb) fields[line.substr(0, colon)] = kb;
  }
  return fields;
}

ZS_MEMORY fMeasure(int pid) {
  const std::string proc = "/proc/" + std::to_string(pid);
  std::map<std::string, double> rollup = fReadKb(proc + "/smaps_rollup");
  std::map<std::string, double> status = fReadKb(proc + "/status");
  return {rollup["Private_Clean"] + rollup["Private_Dirty"], rollup["Rss"], status["VmHWM"]};
}

// Spawns the program in the start folder and waits for its viewable window
// with the caption; false (with the program's output in `log`) when it did
// not come.
bool fStartAndWait(std::unique_ptr<test::ZC_PROGRAM>& started, const std::string& program,
                   const std::string& caption, std::string& log) {
  started = std::make_unique<test::ZC_PROGRAM>(
      std::vector<std::string>{program}, gFolder,
      std::vector<std::string>{"XDG_DATA_HOME=" + gFolder + "/user", "ALSOFT_CONF=" + gFolder + "/silent.conf"},
      gFolder + "/" + caption + ".log");
  const bool shown = test::fWaitUntil(
      [&] {
        std::string ids;
        test::fRunProgram({"xdotool", "search", "--onlyvisible", "--name", "^" + caption + "$"}, &ids);
        return !ids.empty();
      },
      test::kWindowBoundMs, 20);
  if (!shown) log = started->fOutput();
  return shown;
}

// Both programs run at once, so that the libraries they share count as
// shared in both: what is private to the game is then its own.
void BM_GameBesideTextureHolder(benchmark::State& state) {
  for (auto _ : state) {
    fs::remove_all(gFolder + "/user");
    fs::create_directories(gFolder + "/user");
    std::unique_ptr<test::ZC_PROGRAM> holder;
    std::unique_ptr<test::ZC_PROGRAM> game;
    std::string log;
    if (!fStartAndWait(holder, kHolder, "Texture holder", log) || !fStartAndWait(game, kGame, "Nonogram", log)) {
      state.SkipWithError(("a window did not come: " + log).c_str());
      break;
    }
    std::this_thread::sleep_for(kSettle);
    const ZS_MEMORY ours = fMeasure(game->fPid());
    const ZS_MEMORY theirs = fMeasure(holder->fPid());
    game->fEnd();
    holder->fEnd();
    if (ours.privateKb <= 0 || theirs.privateKb <= 0) {
      state.SkipWithError("the memory could not be read");
      break;
    }
    gMemory["game"].push_back(ours);
    gMemory["holder"].push_back(theirs);
    // The time reported is the private megabytes above the reference.
    state.SetIterationTime((ours.privateKb - theirs.privateKb) / 1024.0);
    state.counters["game_private_MB"] = ours.privateKb / 1024.0;
    state.counters["holder_private_MB"] = theirs.privateKb / 1024.0;
  }
}
BENCHMARK(BM_GameBesideTextureHolder)->UseManualTime()->Iterations(3)->Unit(benchmark::kSecond);

double fMedianMb(const std::vector<ZS_MEMORY>& runs, double ZS_MEMORY::*field) {
  std::vector<double> values;
  for (const ZS_MEMORY& run : runs) values.push_back(run.*field / 1024.0);
  return fMedian(values);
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
  const std::vector<ZS_MEMORY>& game = gMemory["game"];
  const std::vector<ZS_MEMORY>& holder = gMemory["holder"];
  if (!game.empty() && !holder.empty()) {
    const double ours = fMedianMb(game, &ZS_MEMORY::privateKb);
    const double theirs = fMedianMb(holder, &ZS_MEMORY::privateKb);
    std::printf("private memory on the title: %.1f MB, an OpenGL program holding one 1024x1024 texture %.1f MB, "
                "%.1f MB above it (aim: at most %.0f MB above); resident %.1f MB against %.1f MB, peak resident "
                "%.1f MB against %.1f MB\n",
                ours, theirs, ours - theirs, kAimAboveMb, fMedianMb(game, &ZS_MEMORY::residentKb),
                fMedianMb(holder, &ZS_MEMORY::residentKb), fMedianMb(game, &ZS_MEMORY::peakKb),
                fMedianMb(holder, &ZS_MEMORY::peakKb));
  }
  benchmark::Shutdown();
  return 0;
}
