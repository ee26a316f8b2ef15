// Sprites, flat draws and lit or point-sprite draws run different variants
// of the device's program; a value set while one variant was in use must
// reach the others when they next draw.
#include "engine/math/transform.h"
#include "engine/render/light.h"
#include "tests/render/gl/gl_fixture.h"
#include "tests/render/quad_fixture.h"

namespace ZAN::test {
namespace {

using GlProgramVariantsTest = GlRendererTest;

constexpr uint32_t CLEAR = 0x444444;

struct PARTICLE {
  ZS_POINT_VERTEX vertex;
  PARTICLE* next;
};

TEST_F(GlProgramVariantsTest, EachKindOfDrawSeesTheValuesSetWhileAnotherDrew) {
  ZS_TEXTURE* texture = renderer->fCreateTexture(1, 1);
  const uint32_t red = 0xFFFF0000;
  texture->fUpload(&red);
  ZS_RENDER_STATE sprite = fSpriteState();
  ZS_RENDER_STATE flat = sprite;
  flat.textured = 0;
  ZS_RENDER_STATE lit = flat;
  lit.lighting = 1;

  ZS_LIGHT light(0);
  light.fSetAmbient(1);
  light.fApply();
  light.fEnable(true);
  auto litQuad = [&](float x) {
    auto quad = fQuad(x, 0, 10, 10);
    for (ZS_VERTEX& vertex : quad) vertex.nx = 1, vertex.nz = 0;  // away from the light: ambient alone
    renderer->fDrawBatched(quad.data(), nullptr, &lit, 4, QUAD_INDICES, 6);
  };
  litQuad(0);
  EXPECT_TRUE(fNearColor(fPixel(5, 5), 0x999999));  // material ambient 0.6

  // Moved by the world transform, each kind of draw in turn.
  ZS_TRANSFORM3 moved;
  moved.fSetPosition(100, 0, 0);
  renderer->fSetWorldTransform(&moved);
  auto quad = fQuad(0, 0, 10, 10, 0xFF00FF00);
  renderer->fDrawTransformed(quad.data(), nullptr, &flat, 4, QUAD_INDICES, 6);
  moved.fSetPosition(200, 0, 0);
  renderer->fSetWorldTransform(&moved);
  quad = fQuad(0, 0, 10, 10);
  renderer->fDrawTransformed(quad.data(), texture, &sprite, 4, QUAD_INDICES, 6);
  renderer->fSetWorldTransform(nullptr);
  EXPECT_EQ(fPixel(105, 5) & 0xFFFFFF, 0x00FF00u);
  EXPECT_EQ(fPixel(205, 5) & 0xFFFFFF, 0xFF0000u);
  EXPECT_EQ(fPixel(5, 25) & 0xFFFFFF, CLEAR);

  // A dimmer light, set while the sprite's variant drew, lights the next lit draw.
  light.fSetAmbient(0.5f);
  light.fApply();
  litQuad(300);
  EXPECT_TRUE(fNearColor(fPixel(305, 5), 0x4D4D4D));  // 0.5 x 0.6

  // Point sprites draw with the texture after all of it.
  PARTICLE point{{405, 5, 0, 8, ZS_COLOR(0xFFFFFFFFu)}, nullptr};
  ZS_RENDER_STATE points = sprite;
  points.primitive = ZS_RENDER_STATE::PRIMITIVE_POINT_SPRITES;
  renderer->fDrawPoints(&point, texture, &points, 1);
  EXPECT_EQ(fPixel(405, 5) & 0xFFFFFF, 0xFF0000u);
  // And a sprite after them draws where its vertices say.
  quad = fQuad(500, 0, 10, 10);
  renderer->fDrawBatched(quad.data(), texture, &sprite, 4, QUAD_INDICES, 6);
  EXPECT_EQ(fPixel(505, 5) & 0xFFFFFF, 0xFF0000u);
  renderer->fFreeTexture(texture);
}

}  // namespace
}  // namespace ZAN::test
