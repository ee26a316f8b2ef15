#pragma once

#include <gtest/gtest.h>

#include <array>
#include <memory>

#include "engine/SERVICE/result_codes.h"
#include "engine/render/gl/recording_device.h"
#include "engine/render/renderer.h"

namespace ZAN::test {

// A renderer on a recording device, initialised with a frame begun and the
// call log emptied.
class RecordingRendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    auto owned = std::make_unique<ZC_RECORDING_DEVICE>();
    device = owned.get();
    fConfigure(*device);
    renderer = std::make_unique<ZC_RENDERER>(std::move(owned));
    ASSERT_EQ(renderer->fInit(&window, 0.1f, 0), RC_OK);
    if (beginFrame) {
      ASSERT_EQ(renderer->fBeginFrame(), RC_OK);
    }
    device->fForget();
  }

  // Lets a test script the device before the renderer starts.
  virtual void fConfigure(ZC_RECORDING_DEVICE& /*device*/) {}

  int window = 0;  // stands for the window handle
  bool beginFrame = true;
  ZC_RECORDING_DEVICE* device = nullptr;
  std::unique_ptr<ZC_RENDERER> renderer;
};

// A sprite's quad: four corners clockwise from the top left, and the shared
// index table.
inline std::array<ZS_VERTEX, 4> fQuad(float x, float y, float w, float h, uint32_t argb = 0xFFFFFFFF) {
  std::array<ZS_VERTEX, 4> quad;
  const float corners[4][4] = {{x, y, 0, 0}, {x + w, y, 1, 0}, {x + w, y + h, 1, 1}, {x, y + h, 0, 1}};
  for (int i = 0; i < 4; ++i) {
    quad[i].fSetPosition(corners[i][0], corners[i][1], 0);
    quad[i].nx = quad[i].ny = 0;
    quad[i].nz = -1;
    quad[i].fSetColor(argb);
    quad[i].fSetUv(corners[i][2], corners[i][3]);
  }
  return quad;
}

inline constexpr uint16_t QUAD_INDICES[6] = {0, 1, 2, 0, 2, 3};

// Alpha-blended, textured, screen-camera triangles: a sprite's state.
inline ZS_RENDER_STATE fSpriteState() {
  ZS_RENDER_STATE state;
  state.alphaBlend = 1;
  state.textured = 1;
  state.screenCamera = 1;
  state.primitive = ZS_RENDER_STATE::PRIMITIVE_TRIANGLES;
  return state;
}

}  // namespace ZAN::test
