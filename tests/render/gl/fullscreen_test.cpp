#include <SDL2/SDL.h>

#include <cmath>
#include <string>
#include <vector>

#include "support/image.h"
#include "support/wait.h"
#include "support/x_server.h"
#include "tests/render/gl/gl_fixture.h"
#include "tests/render/recording_fixture.h"

namespace ZAN::test {
namespace {

// The logical 1024 x 768 screen in full screen on a 1920 x 1080 desktop, on
// a private X server: scaled by 1.40625 into the middle, bars of 240 pixels
// left and right.
class FullScreenTest : public GlRendererTest {
 protected:
  FullScreenTest() { videoDriver = "x11"; }

  void SetUp() override {
    ASSERT_TRUE(server.fIsRunning()) << "Xvfb did not start";
    GlRendererTest::SetUp();
  }

  void fConfigureWindow(ZC_WINDOW& newWindow) override {
    newWindow.fullscreen = true;
    newWindow.useDesktopResolution = true;
  }

  void fSetVideoMode() override {
    // The X server resizes the window in its own time.
    EXPECT_TRUE(fWaitUntil(
        [&] {
          int width = 0, height = 0;
          SDL_PumpEvents();
          SDL_GL_GetDrawableSize(window->fGetHandle(), &width, &height);
          return width == 1920 && height == 1080;
        },
        kWindowBoundMs, 10))
        << "the full-screen window never reached the desktop's size";
    renderer->fSetVideoMode(1024, 768, true, true);
  }

  ZC_X_SERVER server{1920, 1080};
};

// A soft round dot, white with alpha falling to the edge.
std::vector<uint32_t> fDot(int size) {
  std::vector<uint32_t> argb(static_cast<size_t>(size) * size);
  for (int y = 0; y < size; ++y) {
    for (int x = 0; x < size; ++x) {
      float dx = (x + 0.5f) / size * 2 - 1, dy = (y + 0.5f) / size * 2 - 1;
      float alpha = std::max(0.0f, 1 - std::sqrt(dx * dx + dy * dy));
      argb[y * size + x] = static_cast<uint32_t>(alpha * 255) << 24 | 0xFFFFFF;
    }
  }
  return argb;
}

struct PARTICLE {
  ZS_POINT_VERTEX point;
  PARTICLE* next = nullptr;
};

TEST_F(FullScreenTest, TheLogicalScreenIsScaledInWithBarsBesideIt) {
  ASSERT_EQ(renderer->fGetScreenSize(), ZS_POINT(1920, 1080));
  ZS_RENDER_STATE flat = fSpriteState();
  flat.textured = 0;
  auto background = fQuad(0, 0, 1024, 768, 0xFF203050);
  renderer->fDrawBatched(background.data(), nullptr, &flat, 4, QUAD_INDICES, 6);

  // A checkered texture, a half-transparent panel over it, additive sparks.
  ZS_TEXTURE* checker = renderer->fCreateTexture(8, 8);
  std::vector<uint32_t> squares(64);
  for (int i = 0; i < 64; ++i) squares[i] = ((i / 8 + i % 8) % 2) ? 0xFFE0C040 : 0xFF4060E0;
  checker->fUpload(squares.data());
  ZS_RENDER_STATE sprite = fSpriteState();
  auto board = fQuad(112, 84, 800, 600);
  renderer->fDrawBatched(board.data(), checker, &sprite, 4, QUAD_INDICES, 6);
  auto panel = fQuad(312, 234, 400, 300, 0x80FFFFFF);
  renderer->fDrawBatched(panel.data(), nullptr, &flat, 4, QUAD_INDICES, 6);

  ZS_TEXTURE* dot = renderer->fCreateTexture(32, 32);
  dot->fUpload(fDot(32).data());
  std::vector<PARTICLE> sparks(200);
  for (int i = 0; i < 200; ++i) {
    float angle = i * 0.1f, radius = 40.0f + i;
    sparks[i].point = {512 + radius * std::cos(angle), 384 + radius * std::sin(angle) * 0.7f, 0, 24,
                       ZS_COLOR(0xC0FF8020u)};
    sparks[i].next = i + 1 < 200 ? &sparks[i + 1] : nullptr;
  }
  ZS_RENDER_STATE additive = fSpriteState();
  additive.additive = 1;
  additive.primitive = ZS_RENDER_STATE::PRIMITIVE_POINT_SPRITES;
  renderer->fDrawPoints(sparks.data(), dot, &additive, 200);

  // Bars beside the image keep the clear colour; the image spans 240 to 1679.
  EXPECT_EQ(fPixel(100, 540) & 0xFFFFFF, 0x444444u);
  EXPECT_EQ(fPixel(239, 20) & 0xFFFFFF, 0x444444u);
  EXPECT_EQ(fPixel(241, 20) & 0xFFFFFF, 0x203050u);
  EXPECT_EQ(fPixel(1678, 1060) & 0xFFFFFF, 0x203050u);
  EXPECT_EQ(fPixel(1681, 1060) & 0xFFFFFF, 0x444444u);
  // Logical (120, 90) is desktop (240 + 120 x 1.40625, 90 x 1.40625): the board's first square.
  EXPECT_EQ(fPixel(409, 127) & 0xFFFFFF, 0x4060E0u);
  ASSERT_EQ(renderer->fEndFrame(), 0);

  // What the X server shows.
  std::string path = ::testing::TempDir() + "renderer_fullscreen.png";
  ZS_IMAGE shot;
  ASSERT_TRUE(fShootUntil(path, [](const ZS_IMAGE& image) { return fPixelColor(image, 960, 100) == "203050"; }, shot));
  EXPECT_EQ(fPixelColor(shot, 100, 540), "444444");
  EXPECT_EQ(fPixelColor(shot, 960, 100), "203050");
}

}  // namespace
}  // namespace ZAN::test
