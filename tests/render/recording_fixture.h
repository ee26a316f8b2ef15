#pragma once

#include <gtest/gtest.h>

#include <memory>

#include "engine/SERVICE/result_codes.h"
#include "support/recording_device.h"
#include "engine/render/renderer.h"
#include "tests/render/quad_fixture.h"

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

}  // namespace ZAN::test
