// The time from spawning the game to the first frame of its title screen,
// side by side with the time a peer puzzle program, "pattern" of the
// sgt-puzzles collection, takes from its spawn to a viewable window. Both
// run on one private X server and are polled alike; one start per
// iteration, the median of every start counts.
//
// What is seen from outside is the caption, which turns "Nonogram" as
// loading ends: when the fade from the loading screen has covered it. The
// title is drawn from the frame that fade starts in (under the last splash
// fading out), so its first frame came the fade's opening time earlier.
// The game is timed twice: on the built tree, less what its splashes show
// for on their own, and on a copy whose splashes take no time at all, where
// nothing hides the loading. On the built tree it is also timed to its
// first frame: the first splash on the screen, seen in screenshots taken
// straight from the X server (its top left pixel, over a good part of the
// screen).
#include <benchmark/benchmark.h>

#include <pugixml.hpp>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <filesystem>
#include <functional>
#include <map>
#include <memory>
#include <sstream>
#include <string>
#include <vector>

#include "bench/support/game_folder.h"
#include "bench/support/ratio_reporter.h"
#include "support/image.h"
#include "support/program.h"
#include "support/start_folder.h"
#include "support/wait.h"
#include "support/x_server.h"
#include "tests/game/app/game_start_fixture.h"

namespace {

namespace fs = std::filesystem;
using namespace ZAN;

const char* const kGame = NONOGRAM_BINARY_DIR "/game/nonogram";
const char* const kPeer = "/usr/games/sgt-pattern";
// The least OpenGL program: its window is a floor below which no first
// frame of a program on this driver comes.
const char* const kHolder = NONOGRAM_BINARY_DIR "/bench/gl_texture_holder";
const char* const kOtherGroup = "data/share/main/other";
const char* const kWindowsGroup = "data/share/main/windows";
const char* const kFirstSplash = "/Resources/data/splash_studio.png";
const double kAimRatio = 2.0;

// Seconds of every start of each figure.
std::map<std::string, std::vector<double>> gStarts;
// Start folders, each with its own copy of the tree.
std::string gBuiltFolder;
std::string gQuickFolder;
// The colour of the first splash's top left pixel.
uint32_t gSplashColor = 0;
// What the built tree shows on its own: its splashes, and the fade to the
// title.
double gSplashSeconds = 0;
double gFadeSeconds = 0;

double fMedian(std::vector<double> values) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  const size_t middle = values.size() / 2;
  return values.size() % 2 ? values[middle] : (values[middle - 1] + values[middle]) / 2;
}

// The game's start fixture for its tree copy and its repacking of a group.
class ZC_START_BENCH : public game::test::GG_GAME_START_TEST {
 public:
  void TestBody() override {}

  // The copy of the tree whose splashes take no time, and the display times
  // of the built tree's loading screen.
  bool fPrepare() {
    SetUp();
    pugi::xml_document loading;
    pugi::xml_document fade;
    if (!loading.load_file(fBuiltEntry(kOtherGroup, "screen_loading.xml").c_str()) ||
        !fade.load_file(fBuiltEntry(kWindowsGroup, "Fade_Transition.xml").c_str()))
      return false;
    const pugi::xml_node splashes = loading.document_element().child("splashes");
    const double each = splashes.attribute("time_per_splash").as_double();
    gSplashSeconds = each * static_cast<double>(std::distance(splashes.begin(), splashes.end()));
    gFadeSeconds = fade.document_element().attribute("_timeShow").as_double();
    splashes.attribute("time_per_splash").set_value("0");
    splashes.attribute("time_fade").set_value("0");
    std::ostringstream text;
    loading.save(text);
    fRepackGroup(kOtherGroup, "", {{"screen_loading.xml", text.str()}});
    start.fWrite("silent.conf", "[general]\ndrivers = null\n");
    return true;
  }

  std::string fFolder() const { return start.fPath(); }
  void fEnd() { TearDown(); }
};

// One look for the viewable window with the title: one short xdotool run,
// the same for both programs.
bool fWindowShown(const std::string& title) {
  std::string ids;
  test::fRunProgram({"xdotool", "search", "--onlyvisible", "--name", "^" + title + "$"}, &ids);
  return !ids.empty();
}

// One look for the first splash: a tenth of the logical screen in its colour.
bool fSplashShown() {
  test::ZS_IMAGE screen;
  return test::fGrabScreen(screen) && screen.fCount(0, 0, screen.width, screen.height, gSplashColor) > 1024 * 768 / 10;
}

// Spawns the program in the start folder and waits until `shown`; the time
// between, in seconds (0 when it did not come, with the program's output
// in `log`).
double fTimeTo(const std::vector<std::string>& program, const std::string& folder,
               const std::function<bool()>& shown, std::string& log) {
  fs::remove_all(folder + "/user");
  fs::create_directories(folder + "/user");
  const auto spawned = std::chrono::steady_clock::now();
  test::ZC_PROGRAM started(program, folder,
                           {"XDG_DATA_HOME=" + folder + "/user", "ALSOFT_CONF=" + folder + "/silent.conf"},
                           folder + "/program.log");
  const bool came = test::fWaitUntil(shown, test::kWindowBoundMs, 10);
  const double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - spawned).count();
  log = started.fOutput();
  started.fEnd();
  return came ? seconds : 0.0;
}

// `shown` is what the program shows on its own before the figure's moment:
// it is taken off every start kept for the figure.
void fRun(benchmark::State& state, const char* figure, const std::vector<std::string>& program,
          const std::string& folder, const std::string& title, double shown) {
  for (auto _ : state) {
    std::string log;
    const double seconds = fTimeTo(program, folder, [&] { return fWindowShown(title); }, log);
    if (seconds == 0.0) {
      state.SkipWithError(("no window \"" + title + "\": " + log).c_str());
      break;
    }
    state.SetIterationTime(seconds);
    gStarts[figure].push_back(seconds - shown);
  }
}

void BM_GameSpawnToTitle(benchmark::State& state) {
  fRun(state, "game", {kGame}, gBuiltFolder, "Nonogram", gSplashSeconds + gFadeSeconds);
}
void BM_GameSpawnToTitleSplashesOfNoTime(benchmark::State& state) {
  fRun(state, "quick game", {kGame}, gQuickFolder, "Nonogram", gFadeSeconds);
}
void BM_PatternSpawnToWindow(benchmark::State& state) { fRun(state, "peer", {kPeer}, gBuiltFolder, "Pattern", 0); }
void BM_OpenGlProgramSpawnToWindow(benchmark::State& state) {
  fRun(state, "holder", {kHolder}, gBuiltFolder, "Texture holder", 0);
}
void BM_GameSpawnToFirstSplash(benchmark::State& state) {
  for (auto _ : state) {
    std::string log;
    const double seconds = fTimeTo({kGame}, gBuiltFolder, &fSplashShown, log);
    if (seconds == 0.0) {
      state.SkipWithError(("no splash: " + log).c_str());
      break;
    }
    state.SetIterationTime(seconds);
    gStarts["splash"].push_back(seconds);
  }
}

BENCHMARK(BM_GameSpawnToTitle)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GameSpawnToTitleSplashesOfNoTime)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_PatternSpawnToWindow)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_GameSpawnToFirstSplash)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_OpenGlProgramSpawnToWindow)->UseManualTime()->Iterations(3)->Unit(benchmark::kMillisecond);


}  // namespace

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  test::ZC_X_SERVER server(1280, 1024);
  auto quick = std::make_unique<ZC_START_BENCH>();
  if (!quick->fPrepare()) {
    std::fprintf(stderr, "the built tree's loading screen files did not read\n");
    return 1;
  }
  gQuickFolder = quick->fFolder();
  test::ZC_START_FOLDER built;
  gBuiltFolder = built.fPath();
  bench::fFillGameFolder(built);
  test::ZS_IMAGE splash;
  if (!test::fReadImage(gBuiltFolder + kFirstSplash, splash)) {
    std::fprintf(stderr, "the first splash did not read\n");
    return 1;
  }
  gSplashColor = splash.fPixel(0, 0);
  bench::ZC_RATIO_REPORTER reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const double game = fMedian(gStarts["game"]);
  const double quickGame = fMedian(gStarts["quick game"]);
  const double firstSplash = fMedian(gStarts["splash"]);
  const double peer = fMedian(gStarts["peer"]);
  const double holder = fMedian(gStarts["holder"]);
  if (game > 0 && peer > 0) {
    std::printf("start to the title's first frame less its %.1f s of splashes: %.2f s, peer to window %.2f s, ratio "
                "%.2f (aim: a figure to watch, lower is better)\n",
                gSplashSeconds, game, peer, game / peer);
  }
  if (quickGame > 0 && peer > 0) {
    std::printf("start to the title's first frame with splashes of no time: %.2f s, peer to window %.2f s, ratio %.2f "
                "(aim %.2f)\n",
                quickGame, peer, quickGame / peer, kAimRatio);
  }
  if (firstSplash > 0 && peer > 0) {
    std::printf("start to the first splash drawn: %.2f s, peer to window %.2f s, ratio %.2f (aim %.2f)\n", firstSplash,
                peer, firstSplash / peer, kAimRatio);
  }
  if (holder > 0 && peer > 0) {
    std::printf("the floor of both: a minimal OpenGL program to its window %.2f s, ratio %.2f to the peer (aim none: "
                "no first frame on this driver comes before it)\n",
                holder, holder / peer);
  }
  quick->fEnd();
  benchmark::Shutdown();
  return 0;
}
