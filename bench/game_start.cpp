// The time from spawning the game to its first title frame (its caption
// turns "Nonogram" as loading ends), side by side with the time a peer
// puzzle program, "pattern" of the sgt-puzzles collection, takes from its
// spawn to a viewable window. Both run on one private X server and are
// polled alike; one start per iteration.
#include <benchmark/benchmark.h>

#include <chrono>
#include <cstdio>
#include <filesystem>
#include <memory>
#include <string>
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
const char* const kPeer = "/usr/games/sgt-pattern";
// What the splashes of the built tree show for on their own: two of 1.5 s.
const double kSplashSeconds = 3.0;
const double kAimSeconds = 1.0;

test::ZC_START_FOLDER* gStart = nullptr;

// Spawns the program and waits for the viewable window with the title; the
// time between, in seconds (0 when it did not come, with the program's
// output in `log`).
double fTimeToWindow(const std::vector<std::string>& program, const std::string& title, std::string& log) {
  const auto spawned = std::chrono::steady_clock::now();
  test::ZC_PROGRAM started(program, gStart->fPath(),
                           {"XDG_DATA_HOME=" + gStart->fPath() + "/user",
                            "ALSOFT_CONF=" + gStart->fPath() + "/silent.conf"},
                           gStart->fPath() + "/program.log");
  // One look is one short xdotool run, the same for both programs.
  const bool shown = test::fWaitUntil(
      [&] {
        std::string ids;
        test::fRunProgram({"xdotool", "search", "--onlyvisible", "--name", "^" + title + "$"}, &ids);
        return !ids.empty();
      },
      test::kWindowBoundMs, 10);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - spawned).count();
  log = started.fOutput();
  started.fEnd();
  return shown ? seconds : 0.0;
}

void fRun(benchmark::State& state, const std::vector<std::string>& program, const std::string& title) {
  for (auto _ : state) {
    std::string log;
    const double seconds = fTimeToWindow(program, title, log);
    if (seconds == 0.0) {
      state.SkipWithError(("no window \"" + title + "\": " + log).c_str());
      break;
    }
    state.SetIterationTime(seconds);
  }
}

void BM_GameSpawnToTitle(benchmark::State& state) { fRun(state, {kGame}, "Nonogram"); }
void BM_PatternSpawnToWindow(benchmark::State& state) { fRun(state, {kPeer}, "Pattern"); }

BENCHMARK(BM_GameSpawnToTitle)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PatternSpawnToWindow)->UseManualTime()->Iterations(5)->Unit(benchmark::kMillisecond);

}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  test::ZC_X_SERVER server(1280, 1024);
  test::ZC_START_FOLDER start;
  gStart = &start;
  fs::copy(NONOGRAM_BINARY_DIR "/game/Resources", start.fResources(), fs::copy_options::recursive);
  start.fWrite("silent.conf", "[general]\ndrivers = null\n");
  bench::ZC_RATIO_REPORTER reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const double game = reporter.fSeconds("BM_GameSpawnToTitle");
  const double peer = reporter.fSeconds("BM_PatternSpawnToWindow");
  if (game > 0 && peer > 0) {
    std::printf("start to title %.2f s, peer to window %.2f s, ratio %.2f; aim: title within %.1f s + %.1f s of splashes\n",
                game, peer, game / peer, kAimSeconds, kSplashSeconds);
  }
  gStart = nullptr;
  return 0;
}
