/*
 * Sets up a renderer on a recording device for tests of drawables, and turns the recorded calls
 * back into draws and quad corners. SetUp leaves a frame open, so a test can draw at once. Reading
 * the draws flushes the renderer and then clears the record, so a second read returns only what
 * was drawn in between.
 */
#include "support/drawables_fixture.h"

#include "engine/SERVICE/result_codes.h"
#include "engine/platform/timer.h"
#include "render/image_fixture.h"

namespace ZAN::test {

void ZC_DRAWABLES_TEST::SetUp() {
  tree = std::make_unique<ZC_REPOSITORY_TREE>();
  auto owned = std::make_unique<ZC_RECORDING_DEVICE>();
  // Taken before the renderer becomes the owner; the pointer is valid only as long as the renderer
  // lives.
  device = owned.get();
  renderer = std::make_unique<ZC_RENDERER>(std::move(owned));
  ASSERT_EQ(renderer->fInit(&window, 0.1f, 0), RC_OK);
  ASSERT_EQ(renderer->fBeginFrame(), RC_OK);
  // Drops what starting up and opening the frame recorded.
  device->fForget();
  random = std::make_unique<ZC_RANDOM>(0);
  input = std::make_unique<ZC_INPUT>();
  zcFRAME_DELTA = 0.0f;
}

void ZC_DRAWABLES_TEST::TearDown() {
  // The tree's collect frees textures through the renderer.
  tree.reset();
  renderer.reset();
}

void ZC_DRAWABLES_TEST::fWriteImage(const std::string& name, int width, int height, uint32_t argb) {
  const std::vector<uint8_t> png =
      fEncodePng(width, height, std::vector<uint32_t>(static_cast<size_t>(width) * height, argb));
  fWrite(name, std::string(png.begin(), png.end()));
}

void ZC_DRAWABLES_TEST::fWriteImages(const std::vector<ZS_PLAIN_IMAGE>& images) {
  for (const ZS_PLAIN_IMAGE& image : images) fWriteImage(image.name, image.width, image.height);
}

std::vector<ZC_RECORDING_DEVICE::ZS_DRAW> ZC_DRAWABLES_TEST::fDraws() {
  renderer->fFlush();
  std::vector<ZC_RECORDING_DEVICE::ZS_DRAW> draws = device->draws;
  device->fForget();
  return draws;
}

std::vector<ZS_VERTEX> ZC_DRAWABLES_TEST::fDrawnQuads() {
  std::vector<ZS_VERTEX> vertices;
  for (const auto& draw : fDraws()) {
    if (draw.stream != ZE_STREAM::VERTICES) continue;
    // A quad's six indices start with its first vertex.
    for (size_t i = 0; i + 5 < draw.indices.size(); i += 6) {
      // Relies on the four corners lying one after another in the vertex list.
      for (int corner = 0; corner < 4; ++corner) vertices.push_back(draw.vertices[draw.indices[i] + corner]);
    }
  }
  return vertices;
}

}  // namespace ZAN::test
