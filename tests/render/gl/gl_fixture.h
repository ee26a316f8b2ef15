#pragma once

#include <gtest/gtest.h>

#include <cstdlib>
#include <memory>

#include "engine/SERVICE/result_codes.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"

namespace ZAN::test {

// A real window on SDL's off-screen driver (Mesa's software rasteriser, no
// X server) with an OpenGL renderer on it, in a begun frame.
class GlRendererTest : public ::testing::Test {
 protected:
  void SetUp() override {
    if (videoDriver != nullptr) setenv("SDL_VIDEODRIVER", videoDriver, 1);
    window = std::make_unique<ZC_WINDOW>();
    fConfigureWindow(*window);
    ASSERT_EQ(window->fCreate("renderer test"), RC_OK);
    renderer = std::make_unique<ZC_RENDERER>();
    ASSERT_EQ(renderer->fInit(window->fGetHandle(), 0.1f, 0), RC_OK);
    fSetVideoMode();
    renderer->fSetClearColor(0xff444444);
    ASSERT_EQ(renderer->fBeginFrame(), RC_OK);
  }

  void TearDown() override {
    renderer.reset();
    window.reset();
  }

  virtual void fConfigureWindow(ZC_WINDOW& /*window*/) {}
  virtual void fSetVideoMode() { renderer->fSetVideoMode(1024, 768, false, false); }

  // Draws what is queued and reads one back-buffer pixel (top-left origin).
  uint32_t fPixel(int x, int y) {
    renderer->fFlush();
    uint32_t argb = 0;
    renderer->fGetDevice()->fReadPixels(x, y, 1, 1, &argb);
    return argb;
  }

  const char* videoDriver = "offscreen";
  std::unique_ptr<ZC_WINDOW> window;
  std::unique_ptr<ZC_RENDERER> renderer;
};

// Channels of two ARGB words differ by at most the tolerance (alpha ignored).
inline ::testing::AssertionResult fNearColor(uint32_t actual, uint32_t expected, int tolerance = 2) {
  for (int shift : {16, 8, 0}) {
    int a = static_cast<int>((actual >> shift) & 0xFF);
    int e = static_cast<int>((expected >> shift) & 0xFF);
    if (std::abs(a - e) > tolerance) {
      return ::testing::AssertionFailure() << std::hex << "0x" << actual << " is not near 0x" << expected;
    }
  }
  return ::testing::AssertionSuccess();
}

}  // namespace ZAN::test
