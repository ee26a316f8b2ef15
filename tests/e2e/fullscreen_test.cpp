#include <gtest/gtest.h>

#include <string>

#include "e2e/host/host_scene.h"
#include "e2e/host_run.h"

// Full screen at the desktop's resolution: the logical screen is scaled
// into the middle of a wider desktop with bars beside it, and the mouse is
// mapped back to logical pixels.
namespace ZAN::test {
namespace {

using HostFullScreen = ZC_HOST_TEST;

// 1024 x 768 scaled to the height of 1920 x 1080.
constexpr double kScale = 1080.0 / 768.0;
constexpr int kOffsetX = 240;

int fToDesktopX(double logical) { return kOffsetX + static_cast<int>(logical * kScale); }
int fToDesktopY(double logical) { return static_cast<int>(logical * kScale); }

TEST_F(HostFullScreen, SceneIsScaledIntoTheMiddleAndClicksReachTheirLogicalPoints) {
  std::unique_ptr<ZC_PROGRAM> host = fStartHost(fSilentDeviceSettings(), {"NONOGRAM_E2E_FULLSCREEN=1"});
  fWaitUntilShown(*host);
  ZS_X_WINDOW window;
  EXPECT_TRUE(fWaitForWindowSize(ZC_HOST_SCENE::TITLE, 1920, 1080, window)) << window.width << "x" << window.height;
  const int spriteMiddleX = fToDesktopX(kSpriteX + kSpriteSize / 2), spriteMiddleY = fToDesktopY(kSpriteY + kSpriteSize / 2);
  const ZS_IMAGE shot = fShootUntil("fullscreen", [&](const ZS_IMAGE& image) {
    return image.fPixel(spriteMiddleX, spriteMiddleY) == kSpriteColor;
  });
  ASSERT_EQ(shot.width, 1920);
  EXPECT_EQ(window.x, 0);
  EXPECT_EQ(window.y, 0);
  // The corner squares mark the scaled image, 1440 x 1080 in the middle;
  // the bars beside it hold the clear colour (the game draws its own bars
  // there).
  for (const auto& [x, y] : {std::pair{kOffsetX, 0}, std::pair{1919 - kOffsetX, 0}, std::pair{kOffsetX, 1079},
                             std::pair{1919 - kOffsetX, 1079}}) {
    EXPECT_EQ(shot.fPixel(x, y), kCornerColor) << x << "," << y;
  }
  const int corner = static_cast<int>(kCornerSize * kScale) - 1;
  EXPECT_EQ(shot.fCount(kOffsetX, 0, kOffsetX + corner, corner, kCornerColor), corner * corner);
  EXPECT_EQ(shot.fCount(0, 0, kOffsetX, 1080, kClearColor), kOffsetX * 1080);
  EXPECT_EQ(shot.fCount(1920 - kOffsetX, 0, 1920, 1080, kClearColor), kOffsetX * 1080);
  // The sprite at its scaled size: 64 logical pixels are 90 on the desktop.
  const int left = fToDesktopX(kSpriteX) + 1, top = fToDesktopY(kSpriteY) + 1;
  const int right = fToDesktopX(kSpriteX + kSpriteSize) - 1, bottom = fToDesktopY(kSpriteY + kSpriteSize) - 1;
  EXPECT_EQ(right - left, 88);
  EXPECT_EQ(shot.fCount(left, top, right, bottom, kSpriteColor), (right - left) * (bottom - top));
  EXPECT_EQ(shot.fPixel(left - 3, top - 3), kClearColor);
  EXPECT_EQ(shot.fPixel(right + 2, bottom + 2), kClearColor);

  struct Case {
    int desktopX, desktopY, logicalX, logicalY;
  };
  const Case cases[] = {
      {240, 0, 0, 0},           // the image's top-left corner
      {960, 540, 512, 384},     // the middle
      {1679, 1079, 1023, 767},  // the last pixel
      {381, 169, 100, 120},     // the sprite's corner, truncated toward 0
  };
  size_t seen = 0;
  for (const Case& c : cases) {
    ASSERT_TRUE(fXdotool({"mousemove", std::to_string(c.desktopX), std::to_string(c.desktopY), "click", "1"}));
    const std::string expected = "click " + std::to_string(c.logicalX) + " " + std::to_string(c.logicalY) + "\n";
    EXPECT_TRUE(host->fWaitForOutput(expected, kWindowBoundMs)) << c.desktopX << "," << c.desktopY << "\n" << host->fOutput();
    ++seen;
    EXPECT_EQ(fReadLines(host->fOutput(), "click").size(), seen) << "one press, one click";
  }
  // The harness's clicks at logical points land on those points.
  for (const auto& [x, y] : {std::pair{0, 0}, std::pair{kSpriteX, kSpriteY}, std::pair{1023, 767}}) {
    ASSERT_TRUE(fClickAt(window, x, y));
    const std::string expected = "click " + std::to_string(x) + " " + std::to_string(y) + "\n";
    EXPECT_TRUE(host->fWaitForOutput(expected, kWindowBoundMs)) << x << "," << y << "\n" << host->fOutput();
  }
  EXPECT_EQ(fCloseAndWait(*host, window), 0) << host->fOutput();
}

}  // namespace
}  // namespace ZAN::test
