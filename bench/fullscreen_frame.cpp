// A full 1024x768 frame as the game draws one on a machine without a GPU: a
// backdrop over the whole logical screen, 300 sprites and a line of text, on
// OpenGL through SDL's off-screen driver (the software rasteriser here).
// Wall-clock time per frame, the main thread's CPU (the CPU column) and the
// whole process's CPU with the rasteriser's threads (process_cpu_ms).
#include <benchmark/benchmark.h>

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <memory>
#include <vector>

#include "bench/support/process_cpu.h"
#include "bench/support/ratio_reporter.h"
#include "engine/math/transform.h"
#include "engine/objects/hot_spot.h"
#include "engine/objects/quad_sprite.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"

namespace ZAN {
namespace {

// The process's CPU per frame of each run, for the line after the runs.
std::vector<double> gProcessCpu;

ZS_TEXTURE* fPatternTexture(ZC_RENDERER& renderer, int width, int height, uint32_t seed) {
  std::vector<uint32_t> pixels(static_cast<size_t>(width) * height);
  for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = 0xFF000000u | ((static_cast<uint32_t>(i) * seed) & 0xFFFFFF);
  ZS_TEXTURE* texture = renderer.fCreateTexture(width, height);
  texture->fUpload(pixels.data());
  return texture;
}

// A sprite of the scene: its quad and the transform that places it.
struct ZS_PLACED {
  ZS_TRANSFORM3 transform;
  std::unique_ptr<ZC_QUAD_SPRITE> sprite;
};

void fPlace(std::vector<ZS_PLACED>& scene, ZS_TEXTURE* texture, float x, float y, int width, int height) {
  ZS_PLACED& placed = scene.emplace_back();
  placed.sprite = std::make_unique<ZC_QUAD_SPRITE>(texture, nullptr);
  placed.sprite->fSetSize(width, height);
  placed.sprite->fSetHotSpot(HS_UL, 0, 0);
  placed.transform.fSetPosition(x, y, 0);
}

void BM_FullScreenFrame(benchmark::State& run) {
  ZC_WINDOW window;
  if (window.fCreate("benchmark") != 1) return run.SkipWithError("no window");
  ZC_RENDERER renderer;
  if (renderer.fInit(window.fGetHandle(), 0.1f, 0) != 1) return run.SkipWithError("no OpenGL");
  std::vector<ZS_TEXTURE*> textures = {fPatternTexture(renderer, 1024, 768, 2654435761u),
                                       fPatternTexture(renderer, 256, 256, 40503u)};
  for (uint32_t t = 0; t < 10; ++t) textures.push_back(fPatternTexture(renderer, 64, 64, 97u + t));
  std::vector<ZS_PLACED> scene;
  scene.reserve(1 + 300 + 40);
  fPlace(scene, textures[0], 0, 0, 1024, 768);
  for (int s = 0; s < 300; ++s) fPlace(scene, textures[2 + s / 30], (s * 37) % 960, (s * 53) % 700, 64, 64);
  // The line of text: one glyph after another from the font's page.
  for (int g = 0; g < 40; ++g) {
    fPlace(scene, textures[1], 32 + g * 24, 720, 20, 28);
    scene.back().sprite->fSetUvRectPixels((g % 10) * 25, (g / 10) * 32, (g % 10) * 25 + 20, (g / 10) * 32 + 28);
  }
  for (ZS_PLACED& placed : scene) placed.sprite->fSetTransform(&placed.transform);
  double cpu = 0;
  for (auto _ : run) {
    const double before = bench::fProcessCpuSeconds();
    renderer.fBeginFrame();
    for (ZS_PLACED& placed : scene) placed.sprite->fDraw();
    renderer.fFlush();
    uint32_t pixel = 0;
    renderer.fGetDevice()->fReadPixels(0, 0, 1, 1, &pixel);  // waits for the frame to be drawn
    benchmark::DoNotOptimize(pixel);
    renderer.fEndFrame();
    cpu += bench::fProcessCpuSeconds() - before;
  }
  gProcessCpu.push_back(cpu / static_cast<double>(run.iterations()));
  run.counters["process_cpu_ms"] = benchmark::Counter(gProcessCpu.back() * 1e3);
  for (ZS_PLACED& placed : scene) placed.sprite.reset();
  for (ZS_TEXTURE* texture : textures) renderer.fFreeTexture(texture);
}
BENCHMARK(BM_FullScreenFrame)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace ZAN

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  ZAN::bench::fRunAndPrintRatios(argc, argv, {}, [](const ZAN::bench::ZC_RATIO_REPORTER& reporter) {
    const double wall = reporter.fSeconds("BM_FullScreenFrame");
    if (wall <= 0 || ZAN::gProcessCpu.empty()) return;
    std::vector<double> cpu = ZAN::gProcessCpu;
    std::sort(cpu.begin(), cpu.end());
    std::printf("full-screen frame, backdrop + 300 sprites + a line of text: %.1f ms wall, %.2f ms main thread, "
                "%.1f ms process CPU (aim none: a figure to watch)\n",
                wall * 1e3, reporter.fCpuSeconds("BM_FullScreenFrame") * 1e3, cpu[cpu.size() / 2] * 1e3);
  });
  return 0;
}
