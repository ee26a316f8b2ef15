// The title's frame on OpenGL through SDL's off-screen driver (the software
// rasteriser here), drawn by the game in its process through the engine's
// renderer, beside the same draws (the same vertices, textures, sampling and
// blending, captured from one of the game's frames) replayed by a minimal
// OpenGL program whose fragment stage is one line, a texel times the vertex
// colour. Each side's time is the whole process's CPU per frame, the
// rasteriser's threads counted, up to the frame's last pixel (read back)
// and its swap; the wall time is a counter beside it. Before the runs the
// two sides' frames are compared pixel for pixel, so that the reference is
// known to draw what the game draws; the game's is kept as
// "bench_title_frame.png" under the build's screenshots, and after the runs
// the packs menu and the first level are kept beside it.
#define GL_GLEXT_PROTOTYPES 1
#include <benchmark/benchmark.h>
#include <SDL2/SDL.h>
#include <GL/gl.h>

#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <string>
#include <vector>

#include "bench/support/engine_window.h"
#include "bench/support/frame_capture.h"
#include "bench/support/minimal_gl.h"
#include "bench/support/process_cpu.h"
#include "bench/support/ratio_reporter.h"
#include "engine/SERVICE/callback.h"
#include "engine/SERVICE/game.h"
#include "engine/SERVICE/result_codes.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "engine/windows/window_manager.h"
#include "game/app/game.h"
#include "game/app/game_services.h"
#include "game/app/game_main.h"
#include "game/app/level_progress.h"
#include "game/app/pack_progress.h"
#include "support/image.h"
#include "tests/game/app/game_start_fixture.h"

namespace game {
namespace {

using namespace ZAN;

constexpr double kAim = 1.5;
// Game time after loading for the title's fade in to end.
constexpr int kSettleFrames = 240;

bench::ZC_CAPTURING_GL_DEVICE* gDevice = nullptr;

// The engine's renderer, on the OpenGL device that can capture its draws.
bool fCreateCapturingRenderer(ZS_POINT resolution, bool fullscreen, bool useDesktopResolution) {
  auto device = std::make_unique<bench::ZC_CAPTURING_GL_DEVICE>();
  gDevice = device.get();
  zcAPP_RENDERER = new ZC_RENDERER(std::move(device));
  if (zcAPP_RENDERER->fInit(zcAPP_WINDOW ? zcAPP_WINDOW->fGetHandle() : nullptr, 0.1f, 0.0f) != RC_OK) return false;
  zcAPP_RENDERER->fSetVideoMode(resolution.x, resolution.y, fullscreen, useDesktopResolution);
  return true;
}

// The game started on a copy of its built tree and left on its title.
class ZC_TITLE_BENCH : public test::GG_GAME_START_TEST {
 public:
  void TestBody() override {}

  bool fPrepare() {
    SetUp();
    bench::fUseEngineWindow(&fCreateCapturingRenderer);
    if (fStartUp() != RC_OK || !fRunUntilLoaded()) return false;
    for (int i = 0; i < kSettleFrames; ++i) fFrame();
    return gDevice != nullptr;
  }

  void fEnd() { TearDown(); }
};

// Waits for the frame's last pixel: a read-back finishes the rasteriser's work.
void fFinish() {
  uint32_t pixel = 0;
  glReadPixels(0, 0, 1, 1, GL_BGRA, GL_UNSIGNED_BYTE, &pixel);
  benchmark::DoNotOptimize(pixel);
}

// One frame of the game as the frame loop runs it, to its last pixel.
void fOurFrame(bool read = false, std::vector<uint32_t>* pixels = nullptr) {
  zcFRAME_DELTA.store(1.0f / 60.0f);
  // Drawn though it repeats the last frame: its pixels are what is measured.
  zcAPP_RENDERER->fRedrawNextFrame();
  zcAPP_RENDERER->fBeginFrame();
  fFire(zcON_DRAW);
  zcAPP_RENDERER->fFlush();
  if (read) {
    const ZS_POINT size = zcAPP_RENDERER->fGetScreenSize();
    pixels->resize(static_cast<size_t>(size.x) * size.y);
    zcAPP_RENDERER->fGetDevice()->fReadPixels(0, 0, size.x, size.y, pixels->data());
  } else {
    fFinish();
  }
  zcAPP_RENDERER->fEndFrame();
}

bench::ZS_CAPTURED_FRAME gFrame;
bench::ZC_MINIMAL_GL gMinimal;

void fMinimalFrame() {
  gMinimal.fDrawFrame();
  fFinish();
  SDL_GL_SwapWindow(SDL_GL_GetCurrentWindow());
}

// Process CPU per frame as the benchmark's time, wall time as a counter.
template <class FRAME>
void fTime(benchmark::State& run, FRAME frame) {
  double wall = 0;
  for (auto _ : run) {
    const double cpu = bench::fProcessCpuSeconds();
    const auto from = std::chrono::steady_clock::now();
    frame();
    wall += std::chrono::duration<double>(std::chrono::steady_clock::now() - from).count();
    run.SetIterationTime(bench::fProcessCpuSeconds() - cpu);
  }
  run.counters["wall_ms"] = benchmark::Counter(wall * 1e3 / static_cast<double>(run.iterations()));
}

void BM_TitleFrame(benchmark::State& run) { fTime(run, [] { fOurFrame(); }); }
void BM_TitleFrameMinimalGl(benchmark::State& run) { fTime(run, fMinimalFrame); }
BENCHMARK(BM_TitleFrame)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);
BENCHMARK(BM_TitleFrameMinimalGl)->UseManualTime()->Unit(benchmark::kMillisecond)->MinTime(2.0);

// Pixels the frame's triangles cover on the back buffer, all and blended.
void fCoveredPixels(const bench::ZS_CAPTURED_FRAME& frame, const ZS_POINT& screen, double& all, double& blended) {
  all = blended = 0;
  for (const bench::ZS_CAPTURED_DRAW& draw : frame.draws) {
    auto toScreen = [&](const ZS_VERTEX& vertex, double& x, double& y) {
      const float* m = draw.matrix;
      const double w = m[3] * vertex.x + m[7] * vertex.y + m[11] * vertex.z + m[15];
      x = ((m[0] * vertex.x + m[4] * vertex.y + m[8] * vertex.z + m[12]) / w + 1) * screen.x / 2;
      y = ((m[1] * vertex.x + m[5] * vertex.y + m[9] * vertex.z + m[13]) / w + 1) * screen.y / 2;
    };
    const bool indexed = !draw.indices.empty();
    const size_t corners = indexed ? draw.indices.size() : draw.vertices.size();
    double area = 0;
    for (size_t i = 0; i + 2 < corners; i += 3) {
      double x[3], y[3];
      for (size_t k = 0; k < 3; ++k) toScreen(draw.vertices[indexed ? draw.indices[i + k] : i + k], x[k], y[k]);
      area += std::abs((x[1] - x[0]) * (y[2] - y[0]) - (x[2] - x[0]) * (y[1] - y[0])) / 2;
    }
    all += area;
    if (draw.blend) blended += area;
  }
}

// The frame measured, for a person to look at.
void fSaveFrame(const std::vector<uint32_t>& argb, const ZS_POINT& size, const std::string& name) {
  ZAN::test::ZS_IMAGE image;
  image.width = size.x;
  image.height = size.y;
  for (uint32_t pixel : argb) {
    image.rgb.insert(image.rgb.end(), {static_cast<uint8_t>(pixel >> 16), static_cast<uint8_t>(pixel >> 8),
                                       static_cast<uint8_t>(pixel)});
  }
  ZAN::test::fWriteImage(ZAN::test::fScreenshotPath(name), image);
}

// The packs menu and the first level after the runs, settled as the title
// was, kept beside the title's frame: screens to compare between builds.
void fSaveOtherScreens() {
  gGame& theGame = *fGetGGame();
  theGame.fSelectPlayer(theGame.fCreatePlayer(L"bench"));
  const ZS_POINT size = zcAPP_RENDERER->fGetScreenSize();
  std::vector<uint32_t> pixels;
  auto settleAndSave = [&](const char* name) {
    for (int i = 0; i < kSettleFrames; ++i) fOurFrame();
    fOurFrame(true, &pixels);
    fSaveFrame(pixels, size, name);
  };
  theGame.fCloseTitle();
  theGame.fOpenPacks();
  settleAndSave("bench_packs_frame.png");
  const GG_PACK_PROGRESS* pack = theGame.fGetDefaultPlayer().fFindPack(0);
  theGame.fCloseMenuFrame();
  for (const char* window : {"Pack_Title", "Packs"}) fGetWindowManager()->fCloseWindow(window, true);
  if (pack != nullptr && pack->fGetLevelCount() > 0 && theGame.fStartLevel(pack->fGetLevelAt(0)->fGetId(), 0)) {
    settleAndSave("bench_level_frame.png");
  }
}

// Pixels of the two frames that differ.
int fDifferingPixels(const std::vector<uint32_t>& ours) {
  fMinimalFrame();
  std::vector<uint32_t> theirs(ours.size());
  const ZS_POINT size = zcAPP_RENDERER->fGetScreenSize();
  // The minimal frame was swapped away: draw it again and read it before the swap.
  gMinimal.fDrawFrame();
  zcAPP_RENDERER->fGetDevice()->fReadPixels(0, 0, size.x, size.y, theirs.data());
  SDL_GL_SwapWindow(SDL_GL_GetCurrentWindow());
  int differ = 0;
  for (size_t i = 0; i < ours.size(); ++i) differ += (ours[i] & 0xFFFFFFu) != (theirs[i] & 0xFFFFFFu);
  return differ;
}

}  // namespace
}  // namespace game

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  auto title = std::make_unique<game::ZC_TITLE_BENCH>();
  if (!title->fPrepare()) {
    std::fprintf(stderr, "the game did not reach its title on OpenGL\n");
    return 1;
  }
  std::vector<uint32_t> ours;
  game::gDevice->fStartCapture();
  game::fOurFrame(true, &ours);
  game::gFrame = game::gDevice->fEndCapture();
  if (!game::gMinimal.fBuild(game::gFrame)) {
    std::fprintf(stderr, "the minimal program could not be built\n");
    return 1;
  }
  game::fSaveFrame(ours, ZAN::zcAPP_RENDERER->fGetScreenSize(), "bench_title_frame.png");
  const int differ = game::fDifferingPixels(ours);
  double covered = 0, blended = 0;
  game::fCoveredPixels(game::gFrame, ZAN::zcAPP_RENDERER->fGetScreenSize(), covered, blended);
  std::printf("title frame: %zu draws captured (%d left out) covering %.2f M pixels, %.2f M of them blended; the "
              "minimal program's frame differs from the game's in %d pixels\n",
              game::gFrame.draws.size(), game::gFrame.skipped, covered / 1e6, blended / 1e6, differ);
  ZAN::bench::fRunAndPrintRatios(
      argc, argv,
      {{"title frame on the software rasteriser, process CPU per frame: the game's renderer / a minimal OpenGL "
        "program drawing the same quads",
        "BM_TitleFrame", "BM_TitleFrameMinimalGl", game::kAim}});
  game::gMinimal.fDestroy();
  game::fSaveOtherScreens();
  title->fEnd();
  title.reset();
  return 0;
}
