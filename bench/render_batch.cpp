// The CPU cost of queueing a quad through the renderer's batch, next to a
// plain copy of the quad's 144 bytes, and a whole frame of 2,000 textured
// sprites in 20 textures on OpenGL (SDL's off-screen driver).
#include <benchmark/benchmark.h>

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

void BM_QueueQuad(benchmark::State& run) {
  auto owned = std::make_unique<ZC_RECORDING_DEVICE>();
  owned->recordData = false;
  ZC_RENDERER renderer(std::move(owned));
  int window = 0;
  renderer.fInit(&window, 0.1f, 0);
  renderer.fBeginFrame();
  ZS_TEXTURE* texture = renderer.fCreateTexture(16, 16);
  ZS_RENDER_STATE state = fSpriteState();
  const auto quad = fQuad(10, 20, 32, 32);
  // Every sprite has a transform: keep the world matrix busy.
  ZS_TRANSFORM3 transform;
  transform.fSetPosition(100, 50, 0);
  transform.fSetRotationZ(0.3f);
  renderer.fSetWorldTransform(&transform);
  for (auto _ : run) {
    renderer.fDrawBatched(quad.data(), texture, &state, 4, QUAD_INDICES, 6);
    benchmark::ClobberMemory();
  }
  run.SetItemsProcessed(run.iterations());
}
BENCHMARK(BM_QueueQuad);

// The same 144 bytes per quad into a buffer of the batch's size.
void BM_CopyQuad(benchmark::State& run) {
  std::vector<ZS_VERTEX> buffer(8192);
  const auto quad = fQuad(10, 20, 32, 32);
  size_t at = 0;
  for (auto _ : run) {
    std::memcpy(&buffer[at], quad.data(), sizeof quad);
    at = (at + 4) & 8191;
    benchmark::ClobberMemory();
  }
  run.SetItemsProcessed(run.iterations());
}
BENCHMARK(BM_CopyQuad);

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
  ZAN::bench::fRunAndPrintRatios(argc, argv, {{"a quad queued through the batch / memcpy of its 144 bytes",
                                               "BM_QueueQuad", "BM_CopyQuad", 4.0}});
  return 0;
}
