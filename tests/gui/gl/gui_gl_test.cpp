/*
 * Draws a loaded GUI layout with OpenGL and reads pixels back to see where the widgets land and
 * which picture they show. SetUp writes a button strip and a copy of the test font into a mounted
 * tree, builds the container from XML and loads its resources. The tests then draw and compare
 * pixels with the strip's colours or the clear colour.
 */
#include <gtest/gtest.h>

#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/gui/gui_layout.h"
#include "engine/platform/input.h"
#include "render/image_fixture.h"
#include "support/repository_tree.h"
#include "tests/render/gl/gl_fixture.h"

namespace ZAN::test {
namespace {

constexpr uint32_t CLEAR = 0x444444u;
// The button strip's five frames, each one colour.
constexpr uint32_t FRAMES[] = {0xFFFF0000u, 0xFF00FF00u, 0xFF0000FFu, 0xFFFFFF00u, 0xFF00FFFFu};

// Widgets of a layout drawn by OpenGL: a 40 x 16 frame button at (200, 100)
// and a centred line of the generated test font at (500, 300).
class GuiGlTest : public GlRendererTest {
 protected:
  void SetUp() override {
    GlRendererTest::SetUp();
    // A fatal failure in the base SetUp only returns from that function, so it has to be asked for
    // here before going on.
    ASSERT_FALSE(HasFatalFailure());
    tree = std::make_unique<ZC_REPOSITORY_TREE>();
    std::vector<uint32_t> strip;
    for (int y = 0; y < 16; ++y) {
      // Five runs of 40 pixels fill each row of 200, so a pixel's colour tells which frame is
      // shown.
      for (uint32_t frame : FRAMES) strip.insert(strip.end(), 40, frame);
    }
    const std::vector<uint8_t> png = fEncodePng(200, 16, strip);
    tree->fWrite("strip.png", std::string(png.begin(), png.end()));
    for (const char* kind : {"xml", "png"}) {
      std::ifstream source(std::string(NONOGRAM_BINARY_DIR) + "/fixtures/fonts/test_font." + kind, std::ios::binary);
      std::ostringstream bytes;
      bytes << source.rdbuf();
      tree->fWrite(std::string("ui.") + kind, bytes.str());
    }
    tree->fMountFiles();
    pugi::xml_document layout;
    ASSERT_TRUE(layout.load_string(R"(<GUI>
        <BUTTON5 ID="1" TEXTURE="strip.png"><POSITION>200 100</POSITION></BUTTON5>
        <WLABEL ID="2" FONT="ui.xml" FONT_TEXTURE="ui.png" TEXT="Nonogram"><POSITION>500 300</POSITION></WLABEL>
      </GUI>)"));
    fLoadGuiLayout(&gui, layout.first_child(), nullptr);
    gui.fLoadResources();
  }

  void TearDown() override {
    // Resources go back before the base TearDown, since the renderer belongs to the base.
    gui.fReleaseResources();
    tree.reset();
    GlRendererTest::TearDown();
  }

  // Pixels of a rectangle that are not the clear colour.
  int fMarked(int x, int y, int width, int height) {
    renderer->fFlush();
    std::vector<uint32_t> argb(static_cast<size_t>(width) * height);
    renderer->fGetDevice()->fReadPixels(x, y, width, height, argb.data());
    int marked = 0;
    for (uint32_t pixel : argb) marked += !fNearColor(pixel, CLEAR, 8);
    return marked;
  }

  std::unique_ptr<ZC_REPOSITORY_TREE> tree;
  ZC_INPUT input;
  ZC_GUI_CONTAINER gui;
};

// A 40 x 16 frame centred on (200, 100) covers x 180 to 220 and y 92 to 108, so the probes at x
// 181 and 218 lie just inside, those at x 178, x 222 and y 110 just outside.
TEST_F(GuiGlTest, ButtonShowsItsNormalFrameCentredOnItsPosition) {
  gui.fDraw();
  EXPECT_TRUE(fNearColor(fPixel(200, 100), FRAMES[0]));
  EXPECT_TRUE(fNearColor(fPixel(181, 93), FRAMES[0]));
  EXPECT_TRUE(fNearColor(fPixel(218, 107), FRAMES[0]));
  EXPECT_TRUE(fNearColor(fPixel(178, 100), CLEAR));
  EXPECT_TRUE(fNearColor(fPixel(222, 100), CLEAR));
  EXPECT_TRUE(fNearColor(fPixel(200, 110), CLEAR));
}

TEST_F(GuiGlTest, HoverShowsTheHoverFrame) {
  input.fOnMouseMove(205, 102);
  ASSERT_NE(gui.fOnMouseMove(), nullptr);
  EXPECT_EQ(gui.fGetLastEventCode(), GE_ENTER);
  gui.fDraw();
  EXPECT_TRUE(fNearColor(fPixel(200, 100), FRAMES[1]));
  EXPECT_TRUE(fNearColor(fPixel(182, 94), FRAMES[1]));
}

TEST_F(GuiGlTest, WideLabelWritesItsTextAroundItsPosition) {
  const float width = gui.fFindById(2)->fGetWidth();
  const float height = gui.fFindById(2)->fGetHeight();
  ASSERT_GT(width, 60.0f);
  gui.fDraw();
  const int w = static_cast<int>(width);
  const int h = static_cast<int>(height);
  EXPECT_GT(fMarked(500 - w / 2, 300 - h / 2, w, h), w * h / 10) << "ink on the line";
  // The strips beside the text are 60 wide and start two pixels clear of it: a width of 80 puts
  // the text at x 460 and the left strip at 398 to 457.
  EXPECT_EQ(fMarked(500 - w / 2 - 62, 300 - h, 60, 2 * h), 0) << "none left of it";
  EXPECT_EQ(fMarked(500 + w / 2 + 2, 300 - h, 60, 2 * h), 0) << "none right of it";
}

}  // namespace
}  // namespace ZAN::test
