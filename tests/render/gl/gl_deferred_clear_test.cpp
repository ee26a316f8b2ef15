// The device clears depth and stencil only when a draw first tests them; a
// frame's clear must still hold for every such draw, whatever the frame
// before it left in the buffers.
#include "tests/render/gl/gl_fixture.h"
#include "tests/render/quad_fixture.h"

namespace ZAN::test {
namespace {

using GlDeferredClearTest = GlRendererTest;

constexpr uint32_t CLEAR = 0x444444;
// Depths of the screen camera: the view turns z round, so a greater z is nearer.
constexpr float NEAR = 200;
constexpr float FAR = -200;

ZS_RENDER_STATE fFlatState(bool depth) {
  ZS_RENDER_STATE state = fSpriteState();
  state.textured = 0;
  state.zEnable = depth;
  return state;
}

void fDraw(ZC_RENDERER& renderer, float x, float y, float z, float size, uint32_t argb, bool depth) {
  auto quad = fQuad(x, y, size, size, argb);
  for (ZS_VERTEX& vertex : quad) vertex.z = z;
  ZS_RENDER_STATE state = fFlatState(depth);
  renderer.fDrawBatched(quad.data(), nullptr, &state, 4, QUAD_INDICES, 6);
}

TEST_F(GlDeferredClearTest, EachFrameTestsDepthAgainstItsOwnClear) {
  // Near first, far second: the far quad loses within the frame...
  fDraw(*renderer, 400, 300, NEAR, 200, 0xFFFF0000, true);
  fDraw(*renderer, 400, 300, FAR, 200, 0xFF00FF00, true);
  EXPECT_EQ(fPixel(500, 400) & 0xFFFFFF, 0xFF0000u);
  ASSERT_EQ(renderer->fEndFrame(), 0);
  // ...and wins in the next, over the depth the first frame left; frames
  // that test no depth in between change nothing.
  for (int frame = 0; frame < 2; ++frame) {
    ASSERT_EQ(renderer->fBeginFrame(), RC_OK);
    fDraw(*renderer, 0, 0, 0, 50, 0xFF0000FF, false);
    EXPECT_EQ(fPixel(500, 400) & 0xFFFFFF, CLEAR);
    ASSERT_EQ(renderer->fEndFrame(), 0);
  }
  ASSERT_EQ(renderer->fBeginFrame(), RC_OK);
  fDraw(*renderer, 400, 300, FAR, 200, 0xFF00FF00, true);
  EXPECT_EQ(fPixel(500, 400) & 0xFFFFFF, 0x00FF00u);
  // A draw without the depth test is not held back by the depth it wrote.
  fDraw(*renderer, 400, 300, 2 * FAR, 200, 0xFF0000FF, false);
  EXPECT_EQ(fPixel(500, 400) & 0xFFFFFF, 0x0000FFu);
}

TEST_F(GlDeferredClearTest, EachStencilMaskStartsFromAClearedStencil) {
  // A frame that leaves a mask over the left square in the stencil...
  renderer->fBeginStencilMask(0);
  fDraw(*renderer, 100, 100, 0, 100, 0xFF00FF00, false);
  renderer->fEndStencilMask();
  ASSERT_EQ(renderer->fEndFrame(), 0);
  // ...and one whose mask is the right square: only that lets the cover through.
  ASSERT_EQ(renderer->fBeginFrame(), RC_OK);
  renderer->fBeginStencilMask(0);
  fDraw(*renderer, 300, 100, 0, 100, 0xFF00FF00, false);
  renderer->fUseStencilMask();
  fDraw(*renderer, 50, 50, 0, 450, 0xFF0000FF, false);
  renderer->fEndStencilMask();
  EXPECT_EQ(fPixel(150, 150) & 0xFFFFFF, CLEAR);
  EXPECT_EQ(fPixel(350, 150) & 0xFFFFFF, 0x0000FFu);
  EXPECT_EQ(fPixel(60, 60) & 0xFFFFFF, CLEAR);
}

}  // namespace
}  // namespace ZAN::test
