// The grid's frame on a 25 x 25 level (5 x 5 blocks) with every cell open:
// one update and one drawing of the grid, beside a floor that updates and
// draws the same 625 cell animations directly; and one line of 25 cells
// claimed. The recording device stands in for the GPU with its recording off.
#include <benchmark/benchmark.h>

#include <cstdio>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/ratio_reporter.h"
#include "engine/platform/random.h"
#include "engine/platform/timer.h"
#include "engine/render/renderer.h"
#include "game/puzzle/grid_owner.h"
#include "game/puzzle/level_file.h"
#include "game/puzzle/process.h"
#include "support/recording_device.h"
#include "support/repository_tree.h"
#include "tests/game/puzzle/puzzle_fixture.h"
#include "tests/render/image_fixture.h"

namespace game {
namespace {

using namespace ZAN;

constexpr int kSide = 25;

// Takes every claim and sound without doing anything.
class ZC_QUIET_OWNER : public GG_GRID_OWNER {
 public:
  void fOnCorrectClaim(GG_ELEMENT*) override {}
  void fOnWrongClaim(GG_ELEMENT*) override {}
  void fCheckWin() override {}
  void fPlaySound(const std::string&) override {}
};

// A level of 25 x 25 cells, a third of them filled, with the cell art, the
// clue styles and a renderer on the recording device.
class ZC_GRID_BENCH {
 public:
  ZC_GRID_BENCH() {
    auto owned = std::make_unique<ZC_RECORDING_DEVICE>();
    owned->recordData = false;
    renderer = std::make_unique<ZC_RENDERER>(std::move(owned));
    renderer->fInit(&window, 0.1f, 0);
    renderer->fBeginFrame();
    std::vector<std::string> picture(kSide, std::string(kSide, '.'));
    for (int row = 0; row < kSide; ++row) {
      for (int col = 0; col < kSide; ++col) picture[row][col] = (row * 7 + col * 3) % 3 == 0 ? '#' : '.';
    }
    test::ZS_LEVEL_SETTINGS settings;
    settings.elSize = "24 24";
    tree.fWrite("levels/grid.xml", test::fLevelText(picture, settings));
    std::ifstream styles(NONOGRAM_SOURCE_DIR "/content/puzzle/numbers.xml");
    tree.fWrite("data/share/main/GameProcess/numbers.xml",
                std::string(std::istreambuf_iterator<char>(styles), std::istreambuf_iterator<char>()));
    for (const char* image : {"levels/yes.png", "levels/no.png", "levels/lock.png"}) {
      const std::vector<uint8_t> png = ZAN::test::fEncodePng(96, 48, std::vector<uint32_t>(96 * 48, 0xFF808080u));
      tree.fWrite(image, std::string(png.begin(), png.end()));
    }
    tree.fMountFiles();
    tree.repository->fMount("data/share/main/GameProcess", "");
    tree.repository->fMount("levels", "");
    layout.yesTemplate = G_ANIMATION("levels yes.png");
    layout.noTemplate = G_ANIMATION("levels no.png");
    layout.lockedTemplate = G_SPRITE("levels lock.png");
    for (G_ANIMATION* animation : {&layout.yesTemplate, &layout.noTemplate}) {
      animation->fSetGrid({4, 2});
      animation->fLoadTexture();
    }
    layout.lockedTemplate.fLoadTexture();
    zcFRAME_DELTA = 1.0f / 60;
  }

  // A fresh grid of the level with its graphics; with `open`, every cell claimed right.
  bool fStart(bool open) {
    grid = std::make_unique<GG_PROCESS>(&owner);
    if (!file.fOpen("levels grid.xml", layout) || !grid->fStart(file.fGetCells(), &layout)) return false;
    grid->fLoadGraphics();
    if (!open) return true;
    for (int row = 0; row < kSide; ++row) {
      for (int col = 0; col < kSide; ++col) {
        const GG_ELEMENT* cell = grid->fGetCell(row, col);
        grid->fApplyLine(row, col, row, col, cell->fIsFilled() ? 1 : 0);
      }
    }
    return true;
  }

  ~ZC_GRID_BENCH() {
    grid.reset();
    file.fClose();
  }

  std::unique_ptr<ZC_RENDERER> renderer;
  ZAN::test::ZC_REPOSITORY_TREE tree;
  GG_LEVEL_LAYOUT layout;
  GG_LEVEL_FILE file;
  ZC_QUIET_OWNER owner;
  std::unique_ptr<GG_PROCESS> grid;

 private:
  int window = 0;
};

ZC_GRID_BENCH* gBench = nullptr;

void BM_GridFrame(benchmark::State& run) {
  if (!gBench->fStart(true)) {
    run.SkipWithError("the level did not start");
    return;
  }
  for (auto _ : run) {
    gBench->grid->fUpdate();
    gBench->grid->fDraw();
    gBench->renderer->fFlush();
  }
}
BENCHMARK(BM_GridFrame)->Unit(benchmark::kMicrosecond);

// The floor: the same 625 animations, each on a transform of its own,
// updated and drawn without the grid, the filled cells' ones first as the
// grid's passes draw them.
void BM_AnimationsFloor(benchmark::State& run) {
  if (!gBench->fStart(true)) {
    run.SkipWithError("the level did not start");
    return;
  }
  std::vector<ZS_TRANSFORM3> places(kSide * kSide);
  std::vector<std::unique_ptr<G_ANIMATION>> animations;
  for (bool filled : {true, false}) {
    for (int i = 0; i < kSide * kSide; ++i) {
      const GG_ELEMENT* cell = gBench->grid->fGetCell(i / kSide, i % kSide);
      if (cell->fIsFilled() != filled) continue;
      places[i].fSetPosition(cell->fGetCentreX(), cell->fGetCentreY(), 0);
      const G_ANIMATION& source = filled ? gBench->layout.yesTemplate : gBench->layout.noTemplate;
      animations.push_back(std::make_unique<G_ANIMATION>(source));
      animations.back()->fGetTransform()->parent = &places[i];
      animations.back()->fPlay(0);
    }
  }
  for (auto _ : run) {
    for (const auto& animation : animations) animation->fUpdate();
    for (const auto& animation : animations) animation->fDraw();
    gBench->renderer->fFlush();
  }
}
BENCHMARK(BM_AnimationsFloor)->Unit(benchmark::kMicrosecond);

// One row of 25 closed cells claimed; a fresh level after every 25 rows.
void BM_ApplyLine(benchmark::State& run) {
  int row = kSide;
  for (auto _ : run) {
    if (row == kSide) {
      run.PauseTiming();
      if (!gBench->fStart(false)) {
        run.SkipWithError("the level did not start");
        return;
      }
      row = 0;
      run.ResumeTiming();
    }
    gBench->grid->fApplyLine(row, 0, row, kSide - 1, row % 2);
    ++row;
  }
}
BENCHMARK(BM_ApplyLine)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace game

int main(int argc, char** argv) {
  benchmark::Initialize(&argc, argv);
  ZAN::ZC_RANDOM random(0);
  auto bench = std::make_unique<game::ZC_GRID_BENCH>();
  game::gBench = bench.get();
  ZAN::bench::ZC_RATIO_REPORTER reporter;
  benchmark::RunSpecifiedBenchmarks(&reporter);
  const double frame = reporter.fCpuSeconds("BM_GridFrame");
  const double floor = reporter.fCpuSeconds("BM_AnimationsFloor");
  const double line = reporter.fCpuSeconds("BM_ApplyLine");
  if (frame > 0 && floor > 0) {
    std::printf("grid frame of 625 open cells: %.1f us CPU, floor %.1f us, ratio %.2f (aim: at most 1000 us)\n",
                frame * 1e6, floor * 1e6, frame / floor);
  }
  if (line > 0) std::printf("line of 25 cells claimed: %.1f us CPU (aim: at most 1000 us)\n", line * 1e6);
  bench.reset();
  benchmark::Shutdown();
  return 0;
}
