#include <SDL2/SDL.h>

#include <string>

#include "support/image.h"
#include "support/wait.h"
#include "support/x_server.h"
#include "tests/render/gl/gl_fixture.h"
#include "tests/render/recording_fixture.h"

namespace ZAN::test {
namespace {

// A window on a private X server whose frames repeat: after the first they
// are not drawn, and the window keeps showing that frame, until it is
// hidden and shown again, when its content is gone and the next frame,
// the same as before, is drawn.
class ExposedWindowTest : public GlRendererTest {
 protected:
  ExposedWindowTest() { videoDriver = "x11"; }

  void SetUp() override {
    ASSERT_TRUE(server.fIsRunning()) << "Xvfb did not start";
    GlRendererTest::SetUp();
    renderer->fEndFrame();
  }

  // The one still scene: a panel over the clear colour.
  void fFrame() {
    SDL_PumpEvents();
    ASSERT_EQ(renderer->fBeginFrame(), RC_OK);
    ZS_RENDER_STATE flat = fSpriteState();
    flat.textured = 0;
    auto panel = fQuad(100, 100, 600, 400, 0xFF2080C0);
    renderer->fDrawBatched(panel.data(), nullptr, &flat, 4, QUAD_INDICES, 6);
    renderer->fEndFrame();
  }

  // Frames go on while screenshots are taken, until one shows the panel.
  bool fShowsThePanel(const std::string& name) {
    int x = 0, y = 0;
    SDL_GetWindowPosition(window->fGetHandle(), &x, &y);
    ZS_IMAGE shot;
    return fShootUntil(fScreenshotPath(name), [&](const ZS_IMAGE& image) {
      const bool shown = image.fPixel(x + 400, y + 300) == 0x2080C0 && image.fPixel(x + 50, y + 50) == 0x444444;
      fFrame();
      return shown;
    }, shot, kWindowBoundMs);
  }

  ZC_X_SERVER server{1280, 1024};
};

TEST_F(ExposedWindowTest, AStillFrameIsDrawnAgainOnceTheWindowIsShownAgain) {
  fFrame();
  ASSERT_TRUE(fShowsThePanel("still_window.png"));
  const uint32_t skipped = renderer->fGetSkippedFrames();
  fFrame();
  EXPECT_EQ(renderer->fGetSkippedFrames(), skipped + 1) << "the frame repeats the last: not drawn";

  SDL_HideWindow(window->fGetHandle());
  ASSERT_TRUE(fWaitUntil([&] {
    fFrame();
    return (SDL_GetWindowFlags(window->fGetHandle()) & SDL_WINDOW_SHOWN) == 0;
  }, kWindowBoundMs, 10));
  SDL_ShowWindow(window->fGetHandle());
  EXPECT_TRUE(fShowsThePanel("still_window_shown_again.png"));
  // Still again afterwards.
  const uint32_t before = renderer->fGetSkippedFrames();
  fFrame();
  fFrame();
  EXPECT_GT(renderer->fGetSkippedFrames(), before);
}

}  // namespace
}  // namespace ZAN::test
