// The CPU cost of queueing a quad through the renderer's batch, next to a
// plain copy of the quad's 144 bytes, and a whole frame of 2,000 textured
// sprites in 20 textures on OpenGL (SDL's off-screen driver), every frame
// drawn.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <memory>
#include <vector>

#include "bench/support/ratio_reporter.h"
#include "engine/math/transform.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "support/recording_device.h"
#include "tests/render/quad_fixture.h"

namespace ZAN {
namespace {

using test::fQuad;
using test::fSpriteState;
using test::QUAD_INDICES;

// Pairs of bursts: a batch's worth of quads queued through the batch, then
// as many copies of the quad's 144 bytes into a buffer of the batch's size,
// each burst timed on its own (every other pair the other way round). Two
// neighbouring bursts see the same machine, so the ratio of each pair holds
// still while a loaded machine's speed swings; the pairs' ratios give the
// median and its spread.
constexpr int BURST = 20000;  // quads; the batch flushes every 2,048 to a device that keeps nothing
std::vector<double> gPairRatios, gQuadSeconds, gCopySeconds;

void BM_QuadAgainstCopyInPairs(benchmark::State& run) {
  auto owned = std::make_unique<ZC_RECORDING_DEVICE>();
  owned->recordData = false;
  ZC_RENDERER renderer(std::move(owned));
  int window = 0;
  // Outside a frame: the batch's own work, not a frame's comparison.
  renderer.fInit(&window, 0.1f, 0);
  ZS_TEXTURE* texture = renderer.fCreateTexture(16, 16);
  ZS_RENDER_STATE state = fSpriteState();
  const auto quad = fQuad(10, 20, 32, 32);
  // Every sprite has a transform: keep the world matrix busy.
  ZS_TRANSFORM3 transform;
  transform.fSetPosition(100, 50, 0);
  transform.fSetRotationZ(0.3f);
  renderer.fSetWorldTransform(&transform);
  std::vector<ZS_VERTEX> buffer(8192);
  using ZT_CLOCK = std::chrono::steady_clock;
  const auto queue = [&] {
    const auto from = ZT_CLOCK::now();
    for (int i = 0; i < BURST; ++i) {
      renderer.fDrawBatched(quad.data(), texture, &state, 4, QUAD_INDICES, 6);
      benchmark::ClobberMemory();
    }
    return std::chrono::duration<double>(ZT_CLOCK::now() - from).count();
  };
  const auto copy = [&] {
    const auto from = ZT_CLOCK::now();
    size_t at = 0;
    for (int i = 0; i < BURST; ++i) {
      std::memcpy(&buffer[at], quad.data(), sizeof quad);
      at = (at + 4) & 8191;
      benchmark::ClobberMemory();
    }
    return std::chrono::duration<double>(ZT_CLOCK::now() - from).count();
  };
  bool quadFirst = true;
  for (auto _ : run) {
    double queued = 0, copied = 0;
    if (quadFirst) {
      queued = queue();
      copied = copy();
    } else {
      copied = copy();
      queued = queue();
    }
    quadFirst = !quadFirst;
    gPairRatios.push_back(queued / copied);
    gQuadSeconds.push_back(queued / BURST);
    gCopySeconds.push_back(copied / BURST);
  }
  run.SetItemsProcessed(run.iterations() * BURST);
}
BENCHMARK(BM_QuadAgainstCopyInPairs)->Iterations(400);

double fQuantile(std::vector<double> values, double at) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  return values[static_cast<size_t>(at * static_cast<double>(values.size() - 1) + 0.5)];
}

void BM_FrameOf2000Sprites(benchmark::State& run) {
  ZC_WINDOW window;
  if (window.fCreate("benchmark") != 1) {
    run.SkipWithError("no window");
    return;
  }
  ZC_RENDERER renderer;
  if (renderer.fInit(window.fGetHandle(), 0.1f, 0) != 1) {
    run.SkipWithError("no OpenGL");
    return;
  }
  std::vector<ZS_TEXTURE*> textures;
  std::vector<uint32_t> pixels(64 * 64);
  for (int t = 0; t < 20; ++t) {
    for (size_t i = 0; i < pixels.size(); ++i) pixels[i] = 0xFF000000u | (t * 12 << 16) | static_cast<uint32_t>(i);
    textures.push_back(renderer.fCreateTexture(64, 64));
    textures.back()->fUpload(pixels.data());
  }
  ZS_RENDER_STATE state = fSpriteState();
  std::vector<std::array<ZS_VERTEX, 4>> quads;
  for (int s = 0; s < 2000; ++s) quads.push_back(fQuad((s * 37) % 960, (s * 53) % 700, 64, 64));
  for (auto _ : run) {
    renderer.fBeginFrame();
    for (int s = 0; s < 2000; ++s) {
      renderer.fDrawBatched(quads[s].data(), textures[s / 100], &state, 4, QUAD_INDICES, 6);
    }
    renderer.fFlush();
    uint32_t pixel = 0;
    renderer.fGetDevice()->fReadPixels(0, 0, 1, 1, &pixel);  // waits for the frame to be drawn
    benchmark::DoNotOptimize(pixel);
    renderer.fEndFrame();
  }
  for (ZS_TEXTURE* texture : textures) renderer.fFreeTexture(texture);
}
BENCHMARK(BM_FrameOf2000Sprites)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace ZAN

int main(int argc, char** argv) {
  setenv("SDL_VIDEODRIVER", "offscreen", 0);
  ZAN::bench::fRunAndPrintRatios(argc, argv, {}, [](const ZAN::bench::ZC_RATIO_REPORTER&) {
    using namespace ZAN;
    if (gPairRatios.empty()) return;
    std::printf("a quad queued through the batch / memcpy of its 144 bytes, in paired bursts of %d: %.2f ns / %.2f ns "
                "= %.2f, middle half of the pairs %.2f to %.2f, tenth to ninetieth %.2f to %.2f over %zu pairs "
                "(aim 4.00)\n",
                BURST, fQuantile(gQuadSeconds, 0.5) * 1e9, fQuantile(gCopySeconds, 0.5) * 1e9,
                fQuantile(gPairRatios, 0.5), fQuantile(gPairRatios, 0.25), fQuantile(gPairRatios, 0.75),
                fQuantile(gPairRatios, 0.1), fQuantile(gPairRatios, 0.9), gPairRatios.size());
  });
  return 0;
}
