#include <gtest/gtest.h>

#include <functional>
#include <string>
#include <vector>

#include "engine/render/frame_skipper.h"
#include "tests/render/recording_fixture.h"

// A frame that repeats the one on screen is not drawn again; anything that
// changes what it would show draws it at once. A frame is compared together
// with the device state it starts from, so the first repeat of a changed
// frame may still be drawn (it starts from the state the change left); the
// next is not.
namespace ZAN::test {
namespace {

class StillFrameTest : public RecordingRendererTest {
 protected:
  StillFrameTest() { beginFrame = false; }

  void SetUp() override {
    RecordingRendererTest::SetUp();
    texture = renderer->fCreateTexture(4, 4);
    const std::vector<uint32_t> texels(16, 0xFF336699);
    texture->fUpload(texels.data());
  }

  // The scene: two sprites and a line, the second sprite where `x` says,
  // then whatever `extra` adds.
  void fFrame(float x = 300, uint32_t argb = 0xFFFFFFFF, const std::function<void()>& extra = {}) {
    ASSERT_EQ(renderer->fBeginFrame(), RC_OK);
    ZS_RENDER_STATE state = fSpriteState();
    auto first = fQuad(10, 10, 100, 50);
    auto second = fQuad(x, 200, 64, 64, argb);
    renderer->fDrawBatched(first.data(), texture, &state, 4, QUAD_INDICES, 6);
    renderer->fDrawBatched(second.data(), texture, &state, 4, QUAD_INDICES, 6);
    renderer->fDrawLine(0, 0, 100, 100, 0xFFFF0000);
    if (extra) extra();
    ASSERT_EQ(renderer->fEndFrame(), 0);
  }

  // What the last frame sent: nothing, or all of it.
  bool fDrewAll() const {
    return device->presents == 1 && device->fCount("fClear 3") == 1 && device->draws.size() == 2u;
  }
  bool fDrewNothing() const {
    return device->presents == 0 && device->fCount("fClear") == 0 && device->draws.empty() &&
           device->fCount("fSetState") == 0 && device->fCount("fBindTexture") == 0;
  }
  void fForget() {
    device->fForget();
    device->presents = 0;
  }

  ZS_TEXTURE* texture = nullptr;
};

TEST_F(StillFrameTest, AFrameRepeatingTheLastIsNeitherDrawnNorPresented) {
  fFrame();
  fFrame();
  EXPECT_EQ(device->presents, 2) << "the second frame starts from the state the first left";
  for (int frame = 0; frame < 3; ++frame) {
    fForget();
    fFrame();
    EXPECT_TRUE(fDrewNothing()) << "frame " << frame;
    // The frame ran through as usual: the scene began and ended.
    EXPECT_EQ(device->fCount("fBeginScene"), 1);
    EXPECT_EQ(device->fCount("fEndScene"), 1);
  }
  EXPECT_EQ(renderer->fGetSkippedFrames(), 3u);
}

TEST_F(StillFrameTest, AnythingThatChangesTheFrameDrawsItAtOnceAndTheNextStillOneIsSkipped) {
  struct Case {
    const char* what;
    std::function<void()> between;  // done on the renderer before the frame
    float x = 300;
    uint32_t argb = 0xFFFFFFFF;
    std::function<void()> extra = {};  // drawn last in the frame
  };
  auto cursor = fQuad(500, 400, 32, 32);
  ZS_RENDER_STATE sprite = fSpriteState();
  const Case cases[] = {
      {"a sprite moves (an animation)", {}, 301},
      {"a sprite fades (a window's transition)", {}, 300, 0x80FFFFFF},
      {"the cursor drawn over it", {}, 300, 0xFFFFFFFF,
       [&] { renderer->fDrawBatched(cursor.data(), texture, &sprite, 4, QUAD_INDICES, 6); }},
      {"the bound texture's pixels change",
       [&] {
         const std::vector<uint32_t> texels(16, 0xFF00FF00);
         texture->fUpload(texels.data());
       }},
      {"another clear colour", [&] { renderer->fSetClearColor(0xFF000000); }},
      {"a switch to the full screen", [&] { renderer->fSetVideoMode(1024, 768, true, true); }},
      {"a switch back to a window", [&] { renderer->fSetVideoMode(1024, 768, false, false); }},
      {"a lost device, reset",
       [&] {
         device->cooperativeLevels = {ZE_COOPERATIVE::LOST, ZE_COOPERATIVE::NOT_RESET};
         EXPECT_EQ(renderer->fBeginFrame(), RC_FAIL);
         EXPECT_EQ(renderer->fBeginFrame(), RC_SKIPPED);
       }},
      {"a redraw asked for", [&] { renderer->fRedrawNextFrame(); }},
      {"the device taken by a caller", [&] { renderer->fGetDevice(); }},
  };
  for (const Case& c : cases) {
    fFrame();
    fFrame();  // the plain scene on screen and still
    if (c.between) c.between();
    fForget();
    fFrame(c.x, c.argb, c.extra);
    EXPECT_EQ(device->presents, 1) << c.what;
    EXPECT_EQ(device->fCount("fClear 3"), 1) << c.what;
    // Drawn whole: the sprites that matched the last frame were held, then
    // sent in their place.
    ASSERT_FALSE(device->draws.empty()) << c.what;
    ASSERT_EQ(device->draws[0].vertices.size(), 8u) << c.what;
    EXPECT_EQ(device->draws[0].vertices[0].x, 10) << c.what;
    EXPECT_EQ(device->draws[0].vertices[4].x, c.x) << c.what;
    EXPECT_EQ(device->draws.size(), c.extra ? 3u : 2u) << c.what;
    fFrame(c.x, c.argb, c.extra);
    fForget();
    fFrame(c.x, c.argb, c.extra);
    EXPECT_TRUE(fDrewNothing()) << c.what << ": the same frame again";
  }
}

TEST_F(StillFrameTest, AFrameThatEndsEarlierThanTheLastIsDrawn) {
  auto cursor = fQuad(500, 400, 32, 32);
  ZS_RENDER_STATE sprite = fSpriteState();
  sprite.alphaBlend = 0;  // a batch of its own
  fFrame(300, 0xFFFFFFFF, [&] { renderer->fDrawBatched(cursor.data(), texture, &sprite, 4, QUAD_INDICES, 6); });
  fForget();
  fFrame();
  EXPECT_TRUE(fDrewAll());
}

TEST_F(StillFrameTest, ARenderTargetDrawnBetweenFramesRedrawsTheFrameThatShowsIt) {
  ZS_RENDER_TARGET* target = renderer->fCreateRenderTarget(32, 32);
  ZS_RENDER_STATE state = fSpriteState();
  auto quad = fQuad(0, 0, 32, 32);
  auto fill = [&] {
    ASSERT_EQ(renderer->fBeginRenderTarget(target), RC_OK);
    renderer->fDrawBatched(quad.data(), texture, &state, 4, QUAD_INDICES, 6);
    renderer->fEndRenderTarget();
  };
  auto shown = fQuad(600, 300, 32, 32);
  auto showTarget = [&] { renderer->fDrawBatched(shown.data(), &target->texture, &state, 4, QUAD_INDICES, 6); };
  fill();
  fFrame(300, 0xFFFFFFFF, showTarget);
  fFrame(300, 0xFFFFFFFF, showTarget);
  fForget();
  fFrame(300, 0xFFFFFFFF, showTarget);
  EXPECT_EQ(device->presents, 0);
  fill();
  fForget();
  fFrame(300, 0xFFFFFFFF, showTarget);
  EXPECT_EQ(device->presents, 1) << "the target's texture was drawn into";
  EXPECT_EQ(device->draws.size(), 3u);
}

// The skipper alone on a recording device with its buffers made.
class FrameSkipperTest : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(skipper.fOpen(&window));
    ASSERT_TRUE(skipper.fCreate(0, ZS_PRESENT_PARAMETERS()));
    ASSERT_TRUE(skipper.fCreateBuffers(16, 16, 16));
  }

  int window = 0;
  ZC_RECORDING_DEVICE* device = new ZC_RECORDING_DEVICE;
  ZC_FRAME_SKIPPER skipper{std::unique_ptr<ZC_RENDER_DEVICE>(device)};
};

// A state set between frames and set back inside each: two equal frames
// from equal states, the second not sent; the device must still end up as
// the frame left it, or the next drawing would use the state set between.
TEST_F(FrameSkipperTest, AFrameNotSentStillLeavesTheDeviceInItsEndState) {
  for (int frame = 0; frame < 2; ++frame) {
    skipper.fSetState(ZE_DEVICE_STATE::BLEND, 1);
    skipper.fOpenFrame();
    skipper.fSetState(ZE_DEVICE_STATE::BLEND, 0);
    skipper.fDraw(ZE_PRIMITIVE::TRIANGLES, 0, 1);
    EXPECT_EQ(skipper.fCloseFrame(), frame == 0) << frame;
  }
  EXPECT_EQ(device->draws.size(), 1u);
  EXPECT_EQ(device->fState(ZE_DEVICE_STATE::BLEND), 0u);
}

TEST_F(FrameSkipperTest, AReadInsideAFrameDrawsWhatWasHeldFirst) {
  for (int frame = 0; frame < 2; ++frame) {
    skipper.fOpenFrame();
    skipper.fDraw(ZE_PRIMITIVE::TRIANGLES, 0, 1);
    skipper.fDraw(ZE_PRIMITIVE::TRIANGLES, 3, 1);
    EXPECT_EQ(skipper.fCloseFrame(), frame == 0);
  }
  device->fForget();
  skipper.fOpenFrame();
  skipper.fDraw(ZE_PRIMITIVE::TRIANGLES, 0, 1);
  EXPECT_TRUE(device->draws.empty()) << "held while the frame repeats the last";
  uint32_t pixel = 0;
  skipper.fReadPixels(0, 0, 1, 1, &pixel);
  ASSERT_EQ(device->draws.size(), 1u);
  skipper.fDraw(ZE_PRIMITIVE::TRIANGLES, 3, 1);
  EXPECT_EQ(device->draws.size(), 2u);
  EXPECT_TRUE(skipper.fCloseFrame());
}

}  // namespace
}  // namespace ZAN::test
