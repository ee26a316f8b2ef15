#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>

#include "tests/render/recording_fixture.h"

namespace ZAN::test {
namespace {

class TargetTest : public RecordingRendererTest {
 protected:
  TargetTest() { beginFrame = false; }
};

TEST_F(TargetTest, TargetsGetGrowingIdsAndDrawOnlyOutsideAFrame) {
  ZS_RENDER_TARGET* first = renderer->fCreateRenderTarget(64, 32);
  ZS_RENDER_TARGET* second = renderer->fCreateRenderTarget(16, 16);
  EXPECT_EQ(first->id, 0);
  EXPECT_EQ(second->id, 1);
  renderer->fFreeRenderTarget(first);
  EXPECT_EQ(renderer->fCreateRenderTarget(8, 8)->id, 2);  // never reused
  renderer->fFreeRenderTarget(nullptr);

  EXPECT_EQ(renderer->fEndRenderTarget(), RC_FAIL);
  ASSERT_EQ(renderer->fBeginFrame(), RC_OK);
  EXPECT_EQ(renderer->fBeginRenderTarget(second), RC_FAIL);
  EXPECT_EQ(renderer->fGetFrameState(), FRAME_INSIDE);
  renderer->fEndFrame();

  device->fForget();
  ASSERT_EQ(renderer->fBeginRenderTarget(second), RC_OK);
  EXPECT_EQ(renderer->fGetFrameState(), FRAME_RENDER_TARGET);
  EXPECT_EQ(device->currentTarget, second->target);
  EXPECT_EQ(device->fCount("fClear 3 00000000 1 0"), 1);
  ZS_RENDER_STATE state = fSpriteState();
  auto quad = fQuad(0, 0, 16, 16);
  renderer->fDrawBatched(quad.data(), nullptr, &state, 4, QUAD_INDICES, 6);
  EXPECT_EQ(renderer->fEndRenderTarget(), 0);
  ASSERT_EQ(device->draws.size(), 1u);
  EXPECT_EQ(device->draws[0].target, second->target);
  EXPECT_EQ(device->currentTarget, 0u);
  EXPECT_EQ(renderer->fGetFrameState(), FRAME_IDLE);
}

// Through the target's camera, the view flip and its projection, the
// target's corners land on the corners of clip space: the target sees its
// own pixels, 1 unit = 1 pixel, y down.
TEST_F(TargetTest, TheTargetCameraSeesTheTargetLikeTheScreen) {
  ZS_RENDER_TARGET* target = renderer->fCreateRenderTarget(200, 100);
  ASSERT_EQ(renderer->fBeginRenderTarget(target), RC_OK);
  ZS_MATRIX4 chain = device->transforms[ZE_TRANSFORM::PROJECTION] * device->transforms[ZE_TRANSFORM::VIEW] *
                     device->transforms[ZE_TRANSFORM::WORLD];
  struct Case {
    float x, y, ndcX, ndcY;
  };
  for (Case c : {Case{0, 0, -1, 1}, Case{200, 100, 1, -1}, Case{100, 50, 0, 0}}) {
    const float* m = chain.m;
    float w = c.x * m[3] + c.y * m[7] + m[15];
    float z = (c.x * m[2] + c.y * m[6] + m[14]) / w;
    EXPECT_GT(w, 0) << "in front of the eye";
    EXPECT_GT(z, 0);
    EXPECT_LT(z, 1);
    EXPECT_NEAR((c.x * m[0] + c.y * m[4] + m[12]) / w, c.ndcX, 1e-4);
    EXPECT_NEAR((c.x * m[1] + c.y * m[5] + m[13]) / w, c.ndcY, 1e-4);
  }
  renderer->fEndRenderTarget();
}

TEST_F(TargetTest, TargetsAreMadeAgainAfterAReset) {
  ZS_RENDER_TARGET* target = renderer->fCreateRenderTarget(32, 32);
  uint32_t before = target->target;
  renderer->fSetVideoMode(800, 600, false, false);
  EXPECT_EQ(device->fCount("fReleaseRenderTarget " + std::to_string(before)), 1);
  EXPECT_NE(target->target, 0u);
  EXPECT_NE(target->target, before);
  EXPECT_NE(target->colour.name, 0u);
}

TEST_F(TargetTest, StencilMasksWriteThenLimitWithAFallingReference) {
  ASSERT_EQ(renderer->fBeginFrame(), RC_OK);
  device->fForget();
  renderer->fBeginStencilMask(0);
  EXPECT_EQ(device->fCount("fClear 4 "), 1);
  EXPECT_EQ(device->fState(ZE_DEVICE_STATE::STENCIL_ENABLE), 1u);
  EXPECT_EQ(device->fState(ZE_DEVICE_STATE::STENCIL_FUNC), COMPARE_ALWAYS);
  EXPECT_EQ(device->fState(ZE_DEVICE_STATE::STENCIL_REF), 255u);
  EXPECT_EQ(device->fState(ZE_DEVICE_STATE::STENCIL_PASS), STENCIL_REPLACE);
  renderer->fUseStencilMask();
  EXPECT_EQ(device->fState(ZE_DEVICE_STATE::STENCIL_REF), 254u);
  EXPECT_EQ(device->fState(ZE_DEVICE_STATE::STENCIL_FUNC), COMPARE_LESS);
  EXPECT_EQ(device->fState(ZE_DEVICE_STATE::STENCIL_FAIL), STENCIL_REPLACE);
  renderer->fUseStencilMask();
  EXPECT_EQ(device->fState(ZE_DEVICE_STATE::STENCIL_REF), 252u);
  renderer->fEndStencilMask();
  EXPECT_EQ(device->fState(ZE_DEVICE_STATE::STENCIL_ENABLE), 0u);
}

TEST_F(TargetTest, DisplayModesAreLandscapeSixtyHertzTrueColour) {
  device->displayModes = {{800, 600, 60, 24}, {800, 600, 75, 24}, {768, 1024, 60, 24},
                          {1024, 768, 60, 16}, {1920, 1080, 60, 24}};
  std::vector<ZS_POINT> modes = {ZS_POINT(1, 1)};
  renderer->fListDisplayModes(modes);
  ASSERT_EQ(modes.size(), 2u);
  EXPECT_EQ(modes[0], ZS_POINT(800, 600));
  EXPECT_EQ(modes[1], ZS_POINT(1920, 1080));
}

TEST_F(TargetTest, TheVertexShaderFileIsNeverCompiled) {
  EXPECT_EQ(renderer->fLoadVertexShader(), RC_FAIL);
  std::string path = ::testing::TempDir();
  ASSERT_EQ(chdir(path.c_str()), 0);
  FILE* file = std::fopen("shader.txt", "w");
  ASSERT_NE(file, nullptr);
  std::fputs("float4 Main() : POSITION { return 0; }\n", file);
  std::fclose(file);
  EXPECT_EQ(renderer->fLoadVertexShader(), RC_FAIL);
  std::remove("shader.txt");
}

}  // namespace
}  // namespace ZAN::test
