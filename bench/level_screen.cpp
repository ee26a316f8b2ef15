// The level screen on the largest level of the built data tree (the most
// cells; the first of them on a tie), run by the game itself with the
// recording device standing in for the GPU, its recording off, so that what
// is timed is the engine's own work; with "--device=gl" on OpenGL through
// SDL's off-screen driver (the software rasteriser here), so that the
// driver's share of the main thread counts too. Timed on the main thread
// (the CPU column): one whole frame of the engine
// (the game's update and drawing of the level, its windows and the cursor,
// as the frame loop fires them) half way through the level with a drag along
// a whole row showing, beside the grid's own update and drawing in the same
// state; and one whole drag along a row, its press, moves and release with
// the claims and the rules they run.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/engine_window.h"
#include "bench/support/ratio_reporter.h"
#include "engine/SERVICE/game.h"
#include "engine/SERVICE/result_codes.h"
#include "engine/platform/input.h"
#include "engine/render/renderer.h"
#include "game/app/game.h"
#include "game/app/game_main.h"
#include "game/app/game_services.h"
#include "game/app/pack_info.h"
#include "game/app/pack_list.h"
#include "game/app/pack_progress.h"
#include "game/app/level_progress.h"
#include "game/puzzle/gameplay.h"
#include "tests/game/app/game_start_fixture.h"

namespace game {
namespace {

using namespace ZAN;

constexpr double kAimSeconds = 1e-3;

// The game started on a copy of its built tree, on its largest level.
class ZC_LEVEL_BENCH : public test::GG_GAME_START_TEST {
 public:
  void TestBody() override {}

  bool fPrepare(bool onOpenGl) {
    SetUp();
    if (onOpenGl) bench::fUseEngineWindow();
    if (fStartUp() != RC_OK || !fRunUntilLoaded()) return false;
    gGame& theGame = *fGetGGame();
    theGame.fSelectPlayer(theGame.fCreatePlayer(L"bench"));
    if (!fFindLargestLevel()) return false;
    return fRestart();
  }

  // Every level of every pack started once; the one of most cells is kept.
  bool fFindLargestLevel() {
    gGame& theGame = *fGetGGame();
    int most = 0;
    for (int pack = 0; pack < theGame.fGetPacks().fGetCount(); ++pack) {
      const GG_PACK_PROGRESS* record = theGame.fGetDefaultPlayer().fFindPack(pack);
      for (int at = 0; record && at < record->fGetLevelCount(); ++at) {
        const int level = record->fGetLevelAt(at)->fGetId();
        if (!theGame.fStartLevel(level, pack)) continue;
        const ZS_POINT grid = gLevelScreen->fGetLayout().grid;
        if (grid.x * grid.y > most) {
          most = grid.x * grid.y;
          packId = pack;
          levelId = level;
          columns = grid.x;
          rows = grid.y;
          name = theGame.fFindPack(pack)->fGetPath() + " " + record->fGetLevelAt(at)->fGetFile();
        }
      }
    }
    return most > 0;
  }

  // The level from the start, every error tolerated so that none loses it.
  bool fRestart() {
    if (!fGetGGame()->fStartLevel(levelId, packId)) return false;
    level = gLevelScreen;
    level->fSetErrorsAllowed(1 << 30);
    return true;
  }

  void fPointAtCell(int row, int col) {
    const GG_ELEMENT* cell = level->fGetGrid().fGetCell(row, col);
    zcMOUSE_POSITION->x = static_cast<int32_t>(cell->fGetCentreX());
    zcMOUSE_POSITION->y = static_cast<int32_t>(cell->fGetCentreY());
    level->fOnMouseMove();
  }

  // The top half of the rows claimed right, two seconds of frames for the
  // reveals to settle, and a drag along the middle row held at its last
  // cell.
  void fHalfOpenWithADrag() {
    for (int row = 0; row < rows / 2; ++row) {
      for (int col = 0; col < columns; ++col) {
        const int mode = level->fGetGrid().fGetCell(row, col)->fIsFilled() ? 1 : 0;
        level->fGetGrid().fApplyLine(row, col, row, col, mode);
      }
    }
    for (int i = 0; i < 120; ++i) fFrame();
    fPointAtCell(rows / 2, 0);
    level->fPressKey(1);
    fPointAtCell(rows / 2, columns - 1);
  }

  void fEnd() { TearDown(); }

  GG_GAMEPLAY* level = nullptr;
  int packId = -1;
  int levelId = -1;
  int columns = 0;
  int rows = 0;
  std::string name;
};

ZC_LEVEL_BENCH* gBench = nullptr;
// The renderer's own counts of the last frame measured.
uint32_t gDrawRequests = 0;
uint32_t gDrawCalls = 0;

// The engine's frame as the loop runs it: begin, the draw slot (the game's
// update and drawing), end; every frame drawn.
void BM_LevelScreenFrame(benchmark::State& run) {
  gBench->fHalfOpenWithADrag();
  if (gBench->level->fGetSelection().size() != static_cast<size_t>(gBench->columns)) {
    run.SkipWithError("no drag along a whole row");
    return;
  }
  for (auto _ : run) {
    // Drawn as a changing screen is: a repeat of the frame on screen would
    // not reach the device.
    zcAPP_RENDERER->fRedrawNextFrame();
    zcAPP_RENDERER->fBeginFrame();
    fFire(zcON_DRAW);
    gDrawRequests = zcAPP_RENDERER->fGetDrawRequests();
    gDrawCalls = zcAPP_RENDERER->fGetDrawCalls();
    zcAPP_RENDERER->fEndFrame();
  }
}
BENCHMARK(BM_LevelScreenFrame)->Unit(benchmark::kMicrosecond);

// The grid alone in the same state.
void BM_GridFrame(benchmark::State& run) {
  for (auto _ : run) {
    gBench->level->fGetGrid().fUpdate();
    gBench->level->fGetGrid().fDraw();
    zcAPP_RENDERER->fFlush();
  }
}
BENCHMARK(BM_GridFrame)->Unit(benchmark::kMicrosecond);

// A drag along a closed row, cell by cell; a fresh level before the last
// row would win it.
void BM_Drag(benchmark::State& run) {
  const int rows = gBench->rows;
  const int columns = gBench->columns;
  int row = rows - 1;
  for (auto _ : run) {
    if (row == rows - 1) {
      run.PauseTiming();
      if (!gBench->fRestart()) {
        run.SkipWithError("the level did not start");
        return;
      }
      row = 0;
      run.ResumeTiming();
    }
    gBench->fPointAtCell(row, 0);
    gBench->level->fPressKey(1);
    for (int col = 1; col < columns; ++col) gBench->fPointAtCell(row, col);
    gBench->level->fReleaseKey(1);
    ++row;
  }
}
BENCHMARK(BM_Drag)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace game

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  const bool onOpenGl = argc > 1 && std::string(argv[1]) == "--device=gl";
  if (onOpenGl) setenv("SDL_VIDEODRIVER", "offscreen", 0);
  const char* device = onOpenGl ? "OpenGL" : "the recording device";
  auto bench = std::make_unique<game::ZC_LEVEL_BENCH>();
  if (!bench->fPrepare(onOpenGl)) {
    std::fprintf(stderr, "the level screen did not start a level of the built tree\n");
    return 1;
  }
  game::gBench = bench.get();
  ZAN::bench::ZC_RATIO_REPORTER reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const double frame = reporter.fCpuSeconds("BM_LevelScreenFrame");
  const double grid = reporter.fCpuSeconds("BM_GridFrame");
  const double drag = reporter.fCpuSeconds("BM_Drag");
  if (frame > 0 && grid > 0) {
    std::printf("level screen frame on the largest level (%s, %d x %d) on %s, half open, a row dragged: %.1f us "
                "main-thread CPU (%u draws in %u device calls), grid alone %.1f us, ratio %.2f (aim: at most %.0f us)\n",
                bench->name.c_str(), bench->columns, bench->rows, device, frame * 1e6, game::gDrawRequests,
                game::gDrawCalls, grid * 1e6, frame / grid, game::kAimSeconds * 1e6);
  }
  if (drag > 0) {
    std::printf("drag along a row of %d cells with its claims on %s: %.1f us CPU (aim: at most %.0f us)\n",
                bench->columns, device, drag * 1e6, game::kAimSeconds * 1e6);
  }
  bench->fEnd();
  bench.reset();
  benchmark::Shutdown();
  return 0;
}
