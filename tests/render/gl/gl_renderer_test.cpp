/*
 * Draws through a renderer on a GL device and checks the resulting picture, where the recording
 * tests check the calls made to the device. The first test reads the bare cleared frame; the
 * others submit quads, points or a debug square and then read single pixels with fPixel. No test
 * flushes before reading, so the reads count on fPixel seeing draws that are still queued. Exact
 * colours are compared without their alpha byte, while blended and lit ones go through fNearColor
 * to leave room for rounding.
 */
#include <thread>
#include <vector>

#include "engine/render/light.h"
#include "tests/render/gl/gl_fixture.h"
#include "tests/render/image_fixture.h"
#include "tests/render/recording_fixture.h"

namespace ZAN::test {
namespace {

using GlTest = GlRendererTest;

constexpr uint32_t CLEAR = 0xff444444;

// With the textured bit off a quad shows its own vertex colour, so the tests of blending, stencil,
// render target and light need no image for their shapes.
ZS_RENDER_STATE fFlatState() {
  ZS_RENDER_STATE state = fSpriteState();
  state.textured = 0;
  return state;
}

TEST_F(GlTest, TheClearColourFillsTheFrame) {
  EXPECT_EQ(fPixel(0, 0) & 0xFFFFFF, CLEAR & 0xFFFFFF);
  EXPECT_EQ(fPixel(1023, 767) & 0xFFFFFF, CLEAR & 0xFFFFFF);
}

TEST_F(GlTest, ATexturedQuadCoversExactlyItsPixelsWithItsTexels) {
  ZS_TEXTURE* texture = renderer->fCreateTexture(2, 2);
  const uint32_t texels[4] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF};
  texture->fUpload(texels);
  ZS_RENDER_STATE state = fSpriteState();
  auto quad = fQuad(100, 200, 20, 20);
  renderer->fDrawBatched(quad.data(), texture, &state, 4, QUAD_INDICES, 6);
  struct Probe {
    int x, y;
    uint32_t colour;
  };
  // Each of the 2 x 2 texels covers 10 x 10 pixels, and the probes sit on both sides of the
  // borders. Pixel 109 samples at u = 9.5 / 20 = 0.475, still the left texel, and pixel 110 at
  // 0.525, the right one. Columns 99 and 120 and rows 199 and 220 lie just outside, so a picture
  // shifted by one pixel fails.
  const Probe probes[] = {{100, 200, 0xFF0000}, {109, 209, 0xFF0000}, {110, 200, 0x00FF00}, {119, 209, 0x00FF00},
                          {100, 210, 0x0000FF}, {119, 219, 0xFFFFFF}, {99, 200, CLEAR},     {120, 200, CLEAR},
                          {100, 199, CLEAR},    {100, 220, CLEAR}};
  for (const Probe& p : probes) {
    EXPECT_EQ(fPixel(p.x, p.y) & 0xFFFFFF, p.colour & 0xFFFFFF) << p.x << "," << p.y;
  }
}

TEST_F(GlTest, StraightAndAdditiveBlendingAndBlendingOff) {
  struct Case {
    bool blend, additive, noBlend;
    // In the first case red is 128 + 68 * 127 / 255 = 162 (0xA2), and green and blue are 68 * 127
    // / 255 = 34 (0x22). Additive keeps the whole grey: 68 + 128 = 196 (0xC4).
    uint32_t expected;
  };
  // Half-transparent red over 0x444444.
  const Case cases[] = {{true, false, false, 0xA22222},  // 0x80/255 red + (1 - 0x80/255) grey
                        {true, true, false, 0xC44444},   // grey + 0x80/255 red
                        {true, false, true, 0xFF0000},   // noBlend wins
                        {false, false, false, 0xFF0000}};
  int x = 0;
  for (const Case& c : cases) {
    ZS_RENDER_STATE state = fFlatState();
    state.alphaBlend = c.blend;
    state.additive = c.additive;
    state.noBlend = c.noBlend;
    auto quad = fQuad(static_cast<float>(x), 0, 10, 10, 0x80FF0000);
    renderer->fDrawBatched(quad.data(), nullptr, &state, 4, QUAD_INDICES, 6);
    EXPECT_TRUE(fNearColor(fPixel(x + 5, 5), c.expected)) << x;
    // The quads are 10 wide and 20 apart, so each one blends with the clear colour and not with
    // its neighbour.
    x += 20;
  }
  // The debug square draws opaque whatever its alpha.
  renderer->fDrawFilledSquare(200, 0, 0x80FF0000, 10);
  EXPECT_TRUE(fNearColor(fPixel(205, 5), 0xFF0000));
}

TEST_F(GlTest, WrapRepeatsTheTextureAndClampStretchesItsEdge) {
  ZS_TEXTURE* texture = renderer->fCreateTexture(2, 1);
  const uint32_t texels[2] = {0xFFFF0000, 0xFF00FF00};
  texture->fUpload(texels);
  struct Case {
    uint32_t addressMode;
    uint32_t atFiveEighths;  // u = 1.25: the first texel again when wrapping
  };
  int y = 0;
  for (Case c : {Case{ZS_RENDER_STATE::ADDRESS_WRAP, 0xFF0000}, Case{ZS_RENDER_STATE::ADDRESS_CLAMP, 0x00FF00},
                 Case{ZS_RENDER_STATE::ADDRESS_WRAP_V, 0x00FF00}}) {
    ZS_RENDER_STATE state = fSpriteState();
    state.addressMode = c.addressMode;
    auto quad = fQuad(0, static_cast<float>(y), 80, 10);
    // v still runs from 0 to 1, so wrapping in v alone must look like clamping along the row that
    // is read.
    for (auto& vertex : quad) vertex.u *= 2;  // u from 0 to 2
    renderer->fDrawBatched(quad.data(), texture, &state, 4, QUAD_INDICES, 6);
    // Pixel 52 samples at u = 52.5 / 40 = 1.3125. Wrapped, that is 0.3125, in the red half;
    // clamped, it stays at the green edge. Pixel 5 has u = 0.1375 and is red in every mode.
    EXPECT_EQ(fPixel(52, y + 5) & 0xFFFFFF, c.atFiveEighths) << c.addressMode;
    EXPECT_EQ(fPixel(5, y + 5) & 0xFFFFFF, 0xFF0000u);
    y += 20;
  }
}

// A list node owned by the test: fDrawPoints follows `next` from the node it is given.
struct PARTICLE {
  ZS_POINT_VERTEX point;
  PARTICLE* next = nullptr;
};

TEST_F(GlTest, PointSpritesAreTexturedSquaresOfTheirSize) {
  ZS_TEXTURE* texture = renderer->fCreateTexture(2, 2);
  const uint32_t texels[4] = {0xFFFF0000, 0xFF00FF00, 0xFF0000FF, 0xFFFFFFFF};
  texture->fUpload(texels);
  // The tail is declared first because the head needs its address. A size of 4 around 300 covers
  // 298 to 301, so 299 is painted and 303 is not.
  PARTICLE second{{300, 300, 0, 4, ZS_COLOR(0xFFFFFFFFu)}, nullptr};
  PARTICLE first{{200, 200, 0, 16, ZS_COLOR(0xFFFFFFFFu)}, &second};
  ZS_RENDER_STATE state = fSpriteState();
  state.primitive = ZS_RENDER_STATE::PRIMITIVE_POINT_SPRITES;
  renderer->fDrawPoints(&first, texture, &state, 2);
  // 16 pixels from 192 to 207, the texture's quarters upright.
  EXPECT_EQ(fPixel(193, 193) & 0xFFFFFF, 0xFF0000u);
  EXPECT_EQ(fPixel(206, 193) & 0xFFFFFF, 0x00FF00u);
  EXPECT_EQ(fPixel(193, 206) & 0xFFFFFF, 0x0000FFu);
  EXPECT_EQ(fPixel(206, 206) & 0xFFFFFF, 0xFFFFFFu);
  EXPECT_EQ(fPixel(190, 200) & 0xFFFFFF, CLEAR & 0xFFFFFF);
  EXPECT_EQ(fPixel(209, 200) & 0xFFFFFF, CLEAR & 0xFFFFFF);
  EXPECT_NE(fPixel(299, 299) & 0xFFFFFF, CLEAR & 0xFFFFFF);
  EXPECT_EQ(fPixel(303, 300) & 0xFFFFFF, CLEAR & 0xFFFFFF);
}

TEST_F(GlTest, AStencilMaskLimitsWhatIsDrawnNext) {
  ZS_RENDER_STATE state = fFlatState();
  renderer->fBeginStencilMask(0);
  auto mask = fQuad(300, 300, 50, 50, 0xFF00FF00);
  renderer->fDrawBatched(mask.data(), nullptr, &state, 4, QUAD_INDICES, 6);
  // Mask and cover share one state and no texture, so they could join one batch. The mask quad has
  // to reach the device before the stencil mode changes, or it would be drawn under the wrong
  // mode.
  renderer->fUseStencilMask();
  auto cover = fQuad(250, 250, 200, 200, 0xFF0000FF);
  renderer->fDrawBatched(cover.data(), nullptr, &state, 4, QUAD_INDICES, 6);
  renderer->fEndStencilMask();
  // The mask spans 300 to 349 and the cover 250 to 449: 320 lies in both, 260 and 420 in the cover
  // alone.
  EXPECT_EQ(fPixel(320, 320) & 0xFFFFFF, 0x0000FFu);
  EXPECT_EQ(fPixel(260, 260) & 0xFFFFFF, CLEAR & 0xFFFFFF);
  EXPECT_EQ(fPixel(420, 420) & 0xFFFFFF, CLEAR & 0xFFFFFF);
  // After the mask everything draws again.
  renderer->fDrawBatched(cover.data(), nullptr, &state, 4, QUAD_INDICES, 6);
  EXPECT_EQ(fPixel(260, 260) & 0xFFFFFF, 0x0000FFu);
}

TEST_F(GlTest, ARenderTargetIsDrawnIntoAndThenDrawsUpright) {
  // The target is filled between two frames: the open one ends here, and a new one begins once the
  // target is finished.
  ASSERT_EQ(renderer->fEndFrame(), 0);
  ZS_RENDER_TARGET* target = renderer->fCreateRenderTarget(64, 64);
  ASSERT_EQ(renderer->fBeginRenderTarget(target), RC_OK);
  ZS_RENDER_STATE state = fFlatState();
  auto left = fQuad(0, 0, 32, 64, 0xFFFF0000);
  auto corner = fQuad(0, 0, 8, 8, 0xFF00FF00);
  renderer->fDrawBatched(left.data(), nullptr, &state, 4, QUAD_INDICES, 6);
  renderer->fDrawBatched(corner.data(), nullptr, &state, 4, QUAD_INDICES, 6);
  ASSERT_EQ(renderer->fEndRenderTarget(), 0);

  ASSERT_EQ(renderer->fBeginFrame(), RC_OK);
  ZS_RENDER_STATE sprite = fSpriteState();
  auto shown = fQuad(400, 100, 64, 64);
  renderer->fDrawBatched(shown.data(), &target->texture, &sprite, 4, QUAD_INDICES, 6);
  // GL puts a texture's origin at the bottom left, so a target shown without correction would have
  // its green corner at rows 156 to 163 instead of 100 to 107.
  EXPECT_EQ(fPixel(402, 102) & 0xFFFFFF, 0x00FF00u);  // the corner stays top left
  EXPECT_EQ(fPixel(420, 150) & 0xFFFFFF, 0xFF0000u);
  EXPECT_EQ(fPixel(450, 150) & 0xFFFFFF, CLEAR & 0xFFFFFF);  // cleared transparent
  EXPECT_EQ(fPixel(402, 170) & 0xFFFFFF, CLEAR & 0xFFFFFF);
  // Freed after the last read, since the queued quad refers to the texture inside the target.
  renderer->fFreeRenderTarget(target);
}

TEST_F(GlTest, ATextureDecodedOnAnotherThreadDrawsOnThisOne) {
  std::vector<uint32_t> argb(4 * 4, 0xFF2080C0);
  std::vector<uint8_t> png = fEncodePng(4, 4, argb);
  ZS_TEXTURE* texture = nullptr;
  // The lambda works on this function's own variables; the join keeps them alive long enough and
  // makes `texture` visible here. A GL context is current on one thread at a time, so the loader
  // cannot rely on the one used for drawing.
  std::thread loader([&] { texture = renderer->fLoadTextureMemory(png.data(), png.size(), "unnamed"); });
  loader.join();
  ASSERT_NE(texture, renderer->fGetDefaultTexture());
  ZS_RENDER_STATE state = fSpriteState();
  auto quad = fQuad(10, 10, 4, 4);
  renderer->fDrawBatched(quad.data(), texture, &state, 4, QUAD_INDICES, 6);
  EXPECT_EQ(fPixel(12, 12) & 0xFFFFFF, 0x2080C0u);
  std::thread freer([&] { EXPECT_EQ(renderer->fFreeTexture(texture), RC_OK); });
  freer.join();
}

TEST_F(GlTest, ALightFacingTheQuadLightsItAndOtherwiseOnlyAmbientRemains) {
  ZS_LIGHT light(0);
  light.fSetAmbient(1);
  light.fApply();
  light.fEnable(true);
  ZS_RENDER_STATE state = fFlatState();
  // Without lighting both quads would show their white vertex colour, and the one facing away
  // would not darken.
  state.lighting = 1;
  auto facing = fQuad(0, 0, 10, 10);
  for (auto& vertex : facing) vertex.nx = -1, vertex.nz = 0;  // against the light's +x direction
  auto away = fQuad(20, 0, 10, 10);
  for (auto& vertex : away) vertex.nx = 1, vertex.nz = 0;
  renderer->fDrawBatched(facing.data(), nullptr, &state, 4, QUAD_INDICES, 6);
  renderer->fDrawBatched(away.data(), nullptr, &state, 4, QUAD_INDICES, 6);
  EXPECT_TRUE(fNearColor(fPixel(5, 5), 0xFFFFFF));
  // This normal points along the light, so the diffuse part is zero and 0.6 * 255 = 153 (0x99) is
  // left.
  EXPECT_TRUE(fNearColor(fPixel(25, 5), 0x999999));  // material ambient 0.6
}

}  // namespace
}  // namespace ZAN::test
