// The level screen on the 25 x 25 level of the grid benchmark (a third of
// its cells filled), run by the game itself on its built data tree with the
// recording device standing in for the GPU, its recording off: one frame of
// the level screen (update and drawing) half way through the level with a
// 25-cell drag showing, beside the grid's own update and drawing in the same
// state; and one whole drag of 25 cells, its press, 24 moves and its
// release with the claims and the rules they run.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/ratio_reporter.h"
#include "engine/SERVICE/game.h"
#include "engine/SERVICE/result_codes.h"
#include "engine/platform/input.h"
#include "engine/render/renderer.h"
#include "game/app/game.h"
#include "game/app/game_main.h"
#include "game/app/game_services.h"
#include "game/puzzle/gameplay.h"
#include "tests/game/app/game_start_fixture.h"
#include "tests/game/puzzle/puzzle_fixture.h"

namespace game {
namespace {

using namespace ZAN;

constexpr int kSide = 25;
constexpr int kLevelId = 0;
constexpr int kPackId = 0;

// The game started on a copy of its tree whose first level is the
// benchmark's level.
class ZC_LEVEL_BENCH : public test::GG_GAME_START_TEST {
 public:
  void TestBody() override {}

  bool fPrepare() {
    SetUp();
    std::vector<std::string> picture(kSide, std::string(kSide, '.'));
    for (int row = 0; row < kSide; ++row) {
      for (int col = 0; col < kSide; ++col) picture[row][col] = (row * 7 + col * 3) % 3 == 0 ? '#' : '.';
    }
    test::ZS_LEVEL_SETTINGS settings;
    settings.elSize = "24 24";
    fRepackGroup("data/share/levels/pack_1", "", {{"p1_01.xml", test::fLevelText(picture, settings)}});
    if (fStartUp() != RC_OK || !fRunUntilLoaded()) return false;
    gGame& theGame = *fGetGGame();
    theGame.fSelectPlayer(theGame.fCreatePlayer(L"bench"));
    return fRestart();
  }

  // The level from the start, every error tolerated so that none loses it.
  bool fRestart() {
    if (!fGetGGame()->fStartLevel(kLevelId, kPackId)) return false;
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

  // The top half of the rows claimed right, and a drag along the middle row
  // held at its last cell.
  void fHalfOpenWithADrag() {
    for (int row = 0; row < kSide / 2; ++row) {
      for (int col = 0; col < kSide; ++col) {
        const int mode = level->fGetGrid().fGetCell(row, col)->fIsFilled() ? 1 : 0;
        level->fGetGrid().fApplyLine(row, col, row, col, mode);
      }
    }
    for (int i = 0; i < 120; ++i) fFrame();
    fPointAtCell(kSide / 2, 0);
    level->fPressKey(1);
    fPointAtCell(kSide / 2, kSide - 1);
  }

  void fEnd() { TearDown(); }

  GG_GAMEPLAY* level = nullptr;
};

ZC_LEVEL_BENCH* gBench = nullptr;

void BM_LevelScreenFrame(benchmark::State& run) {
  gBench->fHalfOpenWithADrag();
  if (gBench->level->fGetSelection().size() != kSide) {
    run.SkipWithError("no drag of 25 cells");
    return;
  }
  for (auto _ : run) {
    gBench->level->fUpdate();
    gBench->level->fDraw();
    zcAPP_RENDERER->fFlush();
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
  int row = kSide - 1;
  for (auto _ : run) {
    if (row == kSide - 1) {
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
    for (int col = 1; col < kSide; ++col) gBench->fPointAtCell(row, col);
    gBench->level->fReleaseKey(1);
    ++row;
  }
}
BENCHMARK(BM_Drag)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace game

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  auto bench = std::make_unique<game::ZC_LEVEL_BENCH>();
  if (!bench->fPrepare()) {
    std::fprintf(stderr, "the level screen did not start its level\n");
    return 1;
  }
  game::gBench = bench.get();
  ZAN::bench::ZC_RATIO_REPORTER reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const double frame = reporter.fCpuSeconds("BM_LevelScreenFrame");
  const double grid = reporter.fCpuSeconds("BM_GridFrame");
  const double drag = reporter.fCpuSeconds("BM_Drag");
  if (frame > 0 && grid > 0) {
    std::printf("level screen frame, half open, 25-cell drag: %.1f us CPU, grid alone %.1f us, ratio %.2f "
                "(aim: at most 1000 us)\n",
                frame * 1e6, grid * 1e6, frame / grid);
  }
  if (drag > 0) std::printf("drag of 25 cells with its claims: %.1f us CPU (aim: at most 1000 us)\n", drag * 1e6);
  bench->fEnd();
  bench.reset();
  benchmark::Shutdown();
  return 0;
}
