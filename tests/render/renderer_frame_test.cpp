#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>

#include "engine/SERVICE/callback.h"
#include "tests/render/recording_fixture.h"

namespace ZAN::test {
namespace {

class FrameTest : public RecordingRendererTest {
 protected:
  FrameTest() { beginFrame = false; }
};

// Where the logical point lands in normalised device coordinates, through
// the screen camera, the view flip and the projection.
ZS_VECTOR2 fToDevice(ZC_RECORDING_DEVICE& device, const ZS_MATRIX4& camera, float x, float y) {
  ZS_MATRIX4 chain = device.transforms[ZE_TRANSFORM::PROJECTION] * device.transforms[ZE_TRANSFORM::VIEW] * camera;
  const float* m = chain.m;
  float w = x * m[3] + y * m[7] + m[15];
  return {(x * m[0] + y * m[4] + m[12]) / w, (x * m[1] + y * m[5] + m[13]) / w};
}

TEST_F(FrameTest, LetterboxAndProjectionMapTheLogicalScreenIntoTheBackBuffer) {
  struct Case {
    int desktopWidth, desktopHeight;
    bool fullscreen, useDesktop;
    float scaleX, scaleY;
  };
  const Case cases[] = {
      {1920, 1080, true, true, 0.75f, 1},     // 1440 x 1080 with bars left and right
      {1280, 1024, true, true, 1, 0.9375f},   // 1280 x 960 with bars above and below
      {1024, 768, true, true, 1, 1},
      {1920, 1080, false, true, 1, 1},        // a window never scales
      {1920, 1080, true, false, 1, 1},        // full screen at the logical size
  };
  for (const Case& c : cases) {
    device->desktopSize = ZS_POINT(c.desktopWidth, c.desktopHeight);
    renderer->fSetVideoMode(800, 600, false, false);  // forces the next mode to apply
    renderer->fSetVideoMode(1024, 768, c.fullscreen, c.useDesktop);
    const ZS_MATRIX4& letterbox = renderer->fGetLetterbox();
    EXPECT_FLOAT_EQ(letterbox.m[0], c.scaleX) << c.desktopWidth << "x" << c.desktopHeight;
    EXPECT_FLOAT_EQ(letterbox.m[5], c.scaleY) << c.desktopWidth << "x" << c.desktopHeight;
    ZS_POINT expectedBack = c.fullscreen && c.useDesktop ? ZS_POINT(c.desktopWidth, c.desktopHeight) : ZS_POINT(1024, 768);
    EXPECT_EQ(device->parameters.backBufferWidth, expectedBack.x);
    EXPECT_EQ(device->parameters.backBufferHeight, expectedBack.y);
    EXPECT_EQ(device->parameters.windowed, !c.fullscreen);

    // The logical corners land on the corners of the scaled image.
    const ZS_MATRIX4& camera = renderer->fGetScreenCamera()->fGetView();
    ZS_VECTOR2 topLeft = fToDevice(*device, camera, 0, 0);
    ZS_VECTOR2 bottomRight = fToDevice(*device, camera, 1024, 768);
    EXPECT_NEAR(topLeft.x, -c.scaleX, 1e-3);
    EXPECT_NEAR(topLeft.y, c.scaleY, 1e-3);
    EXPECT_NEAR(bottomRight.x, c.scaleX, 1e-3);
    EXPECT_NEAR(bottomRight.y, -c.scaleY, 1e-3);
  }
}

TEST_F(FrameTest, FarPlaneComesFromTheFirstHeightAndStays) {
  const float expected = 769.0f / std::tan(3.14159265f / 8);
  EXPECT_NEAR(renderer->fGetFarPlane(), expected, 0.01);
  EXPECT_NEAR(expected, 1856.53, 0.01);
  renderer->fSetVideoMode(640, 480, false, false);
  EXPECT_NEAR(renderer->fGetFarPlane(), expected, 0.01);
}

int resetsSeen = 0;
int fCountReset(void*) { return ++resetsSeen; }

TEST_F(FrameTest, AnEqualVideoModeChangesNothing) {
  ZS_CALLBACK* slot = fCreateCallback(&fCountReset, "reset", nullptr);
  zcON_DEVICE_RESET = slot;
  resetsSeen = 0;
  int resets = device->resets;
  EXPECT_EQ(renderer->fSetVideoMode(1024, 768, false, false), RC_NOTHING);
  EXPECT_EQ(device->resets, resets);
  EXPECT_EQ(resetsSeen, 0);
  // A different mode resets the device, fires the slot and returns its result.
  EXPECT_EQ(renderer->fSetVideoMode(1024, 768, true, false), 1);
  EXPECT_EQ(device->resets, resets + 1);
  zcON_DEVICE_RESET = nullptr;
  delete slot;
  // With the slot empty the reset returns RC_MISSING.
  EXPECT_EQ(renderer->fSetVideoMode(1024, 768, false, false), RC_MISSING);
}

TEST_F(FrameTest, FramesRunThroughIdleInsideAndBackAgain) {
  renderer->fSetClearColor(0xff444444);
  EXPECT_EQ(renderer->fEndFrame(), RC_FAIL);  // nothing begun: nothing presented
  EXPECT_EQ(device->presents, 0);
  ASSERT_EQ(renderer->fBeginFrame(), RC_OK);
  EXPECT_EQ(renderer->fGetFrameState(), FRAME_INSIDE);
  EXPECT_EQ(renderer->fBeginFrame(), RC_FAIL);
  // Colour and depth (1.0) are cleared; the stencil is not.
  EXPECT_EQ(device->fCount("fClear 3 ff444444 1 0"), 1);
  auto quad = fQuad(0, 0, 1, 1);
  ZS_RENDER_STATE state = fSpriteState();
  renderer->fDrawBatched(quad.data(), nullptr, &state, 4, QUAD_INDICES, 6);
  EXPECT_EQ(renderer->fEndFrame(), 0);
  EXPECT_EQ(device->draws.size(), 1u);  // the end flushed the batch
  EXPECT_EQ(device->presents, 1);
  EXPECT_EQ(renderer->fGetFrameState(), FRAME_IDLE);
  // Statistics start again with each frame.
  ASSERT_EQ(renderer->fBeginFrame(), RC_OK);
  EXPECT_EQ(renderer->fGetDrawRequests(), 0u);
  EXPECT_EQ(renderer->fGetDrawCalls(), 0u);
}

TEST_F(FrameTest, ALostDeviceSkipsFramesThenResetsOnceAndKeepsItsTextures) {
  ZS_TEXTURE* texture = renderer->fCreateTexture(4, 4);
  device->cooperativeLevels = {ZE_COOPERATIVE::LOST, ZE_COOPERATIVE::LOST, ZE_COOPERATIVE::NOT_RESET};
  int resets = device->resets;
  EXPECT_EQ(renderer->fBeginFrame(), RC_FAIL);
  EXPECT_EQ(renderer->fBeginFrame(), RC_FAIL);
  EXPECT_EQ(device->resets, resets);
  EXPECT_EQ(renderer->fBeginFrame(), RC_SKIPPED);
  EXPECT_EQ(device->resets, resets + 1);
  EXPECT_EQ(renderer->fGetFrameState(), FRAME_IDLE);
  ASSERT_EQ(renderer->fBeginFrame(), RC_OK);
  EXPECT_EQ(renderer->fFreeTexture(texture), RC_OK);
  // The reset put the cached state back to blending through the screen camera.
  EXPECT_EQ(renderer->fGetCachedState().fGetBits(), 0x20002u);
}

TEST_F(FrameTest, FailuresOfTheSceneTheClearAndTheResetEndTheFrameCleanly) {
  device->beginSceneResult = false;
  EXPECT_EQ(renderer->fBeginFrame(), RC_NOTHING);
  EXPECT_EQ(renderer->fGetFrameState(), FRAME_IDLE);
  device->beginSceneResult = true;
  device->clearResult = 5;
  device->fForget();
  EXPECT_EQ(renderer->fBeginFrame(), RC_FAIL);
  EXPECT_EQ(device->fCount("fEndScene"), 1);
  device->clearResult = 0;
  // A failed reset leaves the buffers released: the next frame resets first.
  device->resetResult = -2005530520;
  EXPECT_EQ(renderer->fSetVideoMode(800, 600, false, false), -2005530520);
  EXPECT_EQ(renderer->fBeginFrame(), RC_FAIL);
  device->resetResult = 0;
  EXPECT_EQ(renderer->fBeginFrame(), RC_SKIPPED);
  EXPECT_EQ(renderer->fBeginFrame(), RC_OK);
}

TEST_F(FrameTest, OnlyDepthOrOnlyStencilIsClearedOnRequest) {
  device->fForget();
  EXPECT_EQ(renderer->fClearDepth(), RC_OK);
  EXPECT_EQ(renderer->fClearStencil(), RC_OK);
  EXPECT_EQ(renderer->fClearBuffers(CLEAR_TARGET, true, false), RC_OK);
  ASSERT_EQ(device->calls.size(), 3u);
  EXPECT_EQ(device->calls[0], "fClear 2 ff444444 1 0");
  EXPECT_EQ(device->calls[1], "fClear 4 ff444444 1 0");
  EXPECT_EQ(device->calls[2], "fClear 5 ff444444 1 0");
  device->clearResult = 1;
  EXPECT_EQ(renderer->fClearDepth(), RC_FAIL);
}

// Start-up without a window or without any device.
TEST(RendererStartTest, WithoutAWindowOrADeviceEveryUseIsGuarded) {
  // The missing default texture is reported in a message box: keep it off
  // any display so it cannot wait for a click.
  unsetenv("DISPLAY");
  unsetenv("WAYLAND_DISPLAY");
  struct Case {
    bool window;
    int failingCreations;
  };
  for (Case c : {Case{false, 0}, Case{true, 7}}) {
    auto owned = std::make_unique<ZC_RECORDING_DEVICE>();
    ZC_RECORDING_DEVICE* device = owned.get();
    device->windowResult = c.window;
    device->failingCreations = c.failingCreations;
    ZC_RENDERER renderer(std::move(owned));
    EXPECT_EQ(zcRENDERER, &renderer);
    int window = 0;
    EXPECT_EQ(renderer.fInit(&window, 0.1f, 0), RC_FAIL);
    EXPECT_EQ(renderer.fGetDevice(), nullptr);
    EXPECT_EQ(renderer.fBeginFrame(), RC_FAIL);
    EXPECT_EQ(renderer.fEndFrame(), RC_FAIL);
    EXPECT_EQ(renderer.fCreateTexture(4, 4), nullptr);
    EXPECT_EQ(renderer.fGetDefaultTexture(), nullptr);
    const uint8_t junk[4] = {1, 2, 3, 4};
    EXPECT_EQ(renderer.fLoadTextureMemory(junk, sizeof junk, "unnamed"), nullptr);
    auto quad = fQuad(0, 0, 1, 1);
    ZS_RENDER_STATE state = fSpriteState();
    renderer.fDrawBatched(quad.data(), nullptr, &state, 4, QUAD_INDICES, 6);
    renderer.fFlush();
    EXPECT_TRUE(device->draws.empty());
    EXPECT_EQ(device->fCount("fCreate "), c.window ? 7 : 0);
  }
  EXPECT_EQ(zcRENDERER, nullptr);
}

TEST(RendererStartTest, CreationFallsBackThroughTheAttempts) {
  auto owned = std::make_unique<ZC_RECORDING_DEVICE>();
  ZC_RECORDING_DEVICE* device = owned.get();
  device->failingCreations = 3;
  ZC_RENDERER renderer(std::move(owned));
  int window = 0;
  EXPECT_EQ(renderer.fInit(&window, 0.1f, 0), RC_OK);
  EXPECT_EQ(device->fCount("fCreate "), 4);
  EXPECT_EQ(device->creations, 1);
  EXPECT_EQ(device->fCount("fCreateBuffers 8192 24570 4096"), 1);
  ASSERT_NE(renderer.fGetDefaultTexture(), nullptr);
  EXPECT_EQ(renderer.fGetDefaultTexture()->size, ZS_POINT(16, 16));
  EXPECT_TRUE(device->parameters.vsync);
}

}  // namespace
}  // namespace ZAN::test
