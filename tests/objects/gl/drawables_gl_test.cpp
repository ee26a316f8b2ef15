/*
 * Draws sprites, a nine-part frame, text and particles with a real OpenGL renderer and checks the
 * result by reading pixels back. The fixture writes its images and font into a temporary
 * repository tree, mounts it, and then the tests load textures by name from there. Loading has to
 * come before drawing, and the textures must be given back while the renderer still exists. The
 * last test puts all four on one screen of a private X server and checks a screenshot instead of
 * the renderer's own pixels.
 */
#include <fstream>
#include <sstream>
#include <string>
#include <vector>

#include "engine/objects/font_list.h"
#include "engine/objects/frame9.h"
#include "engine/objects/particles.h"
#include "engine/objects/sprite.h"
#include "engine/platform/random.h"
#include "engine/platform/timer.h"
#include "render/image_fixture.h"
#include "support/repository_tree.h"
#include "support/image.h"
#include "support/x_server.h"
#include "tests/render/gl/gl_fixture.h"

namespace ZAN::test {
namespace {

// Grey 68 in all three channels, the colour the tests expect wherever nothing was drawn.
constexpr uint32_t CLEAR = 0x444444u;

// An OpenGL renderer with the shared repository tree holding
// single-colour images, the generated test font and a font list naming it.
class DrawablesGlTest : public GlRendererTest {
 protected:
  void SetUp() override {
    GlRendererTest::SetUp();
    // A fatal failure in the base SetUp returns only from that function, so it is checked here
    // before anything relies on the renderer.
    ASSERT_FALSE(HasFatalFailure());
    tree = std::make_unique<ZC_REPOSITORY_TREE>();
    fImage("red.png", 20, 10, 0xFFFF0000u);
    fImage("corner.png", 16, 16, 0xFFFF0000u);
    fImage("edge.png", 8, 8, 0xFF00FF00u);
    fImage("middle.png", 8, 8, 0xFF0000FFu);
    fImage("dot.png", 8, 8, 0xFFFFFFFFu);
    // The generated font is an XML description and a PNG picture, copied under the name ui that
    // fonts.xml refers to. Binary mode keeps the PNG bytes unchanged.
    for (const char* kind : {"xml", "png"}) {
      std::ifstream source(std::string(NONOGRAM_BINARY_DIR) + "/fixtures/fonts/test_font." + kind, std::ios::binary);
      std::ostringstream bytes;
      bytes << source.rdbuf();
      tree->fWrite(std::string("ui.") + kind, bytes.str());
    }
    tree->fWrite("fonts.xml", "<fonts><font name=\"ui\" texture=\"ui.png\" xml=\"ui.xml\"/></fonts>");
    // Mounting comes last, when all the files the tests ask for have been written.
    tree->fMountFiles();
  }

  void TearDown() override {
    // The tree's collect frees textures through the renderer.
    tree.reset();
    GlRendererTest::TearDown();
  }

  // Writes a PNG of one colour given as 0xAARRGGBB. The string is built from the iterator range,
  // so zero bytes inside the PNG don't cut it short.
  void fImage(const std::string& name, int width, int height, uint32_t argb) {
    const std::vector<uint8_t> png = fEncodePng(width, height, std::vector<uint32_t>(width * height, argb));
    tree->fWrite(name, std::string(png.begin(), png.end()));
  }
  // Pixels of a rectangle that are not the clear colour.
  int fMarked(int x, int y, int width, int height) {
    // Flushes first so that the pixels read back include what has been drawn so far.
    renderer->fFlush();
    std::vector<uint32_t> argb(static_cast<size_t>(width) * height);
    renderer->fGetDevice()->fReadPixels(x, y, width, height, argb.data());
    int marked = 0;
    // The tolerance of 8 keeps small rounding differences in the background from counting as
    // marks.
    for (uint32_t pixel : argb) marked += !fNearColor(pixel, CLEAR, 8);
    return marked;
  }

  std::unique_ptr<ZC_REPOSITORY_TREE> tree;
  ZC_RANDOM random{0};
};

TEST_F(DrawablesGlTest, SpriteSitsAtItsAnchor) {
  G_SPRITE sprite("red.png");
  // The hot spot is the lower-right corner, so the 20 x 10 image at (200, 100) covers x 180 to 199
  // and y 90 to 99. The probes lie just inside two opposite corners and just outside three sides.
  // The hot spot is chosen before the texture is loaded and must still hold afterwards.
  sprite.fSetHotSpot(HS_DR, 0, 0);
  sprite.fLoadTexture();
  sprite.fGetTransform()->fSetPosition(200, 100, 0);
  sprite.fDraw();
  EXPECT_TRUE(fNearColor(fPixel(181, 91), 0xFF0000u));
  EXPECT_TRUE(fNearColor(fPixel(199, 99), 0xFF0000u));
  EXPECT_TRUE(fNearColor(fPixel(201, 95), CLEAR));
  EXPECT_TRUE(fNearColor(fPixel(190, 101), CLEAR));
  EXPECT_TRUE(fNearColor(fPixel(179, 95), CLEAR));
}

TEST_F(DrawablesGlTest, NinePartFrameFillsItsSize) {
  // The nine images go row by row from the upper left. Centred on (512, 384) with size 100 x 60,
  // the frame spans x 462 to 562 and y 354 to 414. The 16-pixel corners leave a middle of x 478 to
  // 546 and y 370 to 398. The 8-pixel edges lie against that middle, so the upper edge fills y 362
  // to 370 and the strip above it stays clear.
  ZC_FRAME9 frame("corner.png", "edge.png", "corner.png", "edge.png", "middle.png", "edge.png", "corner.png",
                  "edge.png", "corner.png");
  frame.fLoadTextures();
  frame.fSetPosition(512, 384);
  frame.fSetSize(100, 60);
  frame.fDraw();
  EXPECT_TRUE(fNearColor(fPixel(512, 384), 0x0000FFu));  // middle
  EXPECT_TRUE(fNearColor(fPixel(465, 358), 0xFF0000u));  // upper-left corner
  EXPECT_TRUE(fNearColor(fPixel(550, 405), 0xFF0000u));  // lower-right corner
  EXPECT_TRUE(fNearColor(fPixel(512, 402), 0x00FF00u));  // lower edge
  EXPECT_TRUE(fNearColor(fPixel(512, 366), 0x00FF00u));  // upper edge, 8 high above the middle
  EXPECT_TRUE(fNearColor(fPixel(512, 358), CLEAR));      // above the thinner edge
  EXPECT_TRUE(fNearColor(fPixel(550, 384), 0x00FF00u));  // right edge
  EXPECT_TRUE(fNearColor(fPixel(561, 384), CLEAR));
}

TEST_F(DrawablesGlTest, LineOfTextInTheGeneratedFont) {
  ZC_FONT_LIST fonts;
  ASSERT_TRUE(fonts.fLoad("fonts.xml"));
  ZC_BITMAP_FONT* font = fonts.fFind("ui");
  ASSERT_NE(font, nullptr);
  const int width = font->fGetLineWidthW(L"Nonogram");
  ASSERT_GT(width, 60);
  font->fDrawTextW(100, 100, L"Nonogram");
  const int lineHeight = font->fGetLineHeight();
  // A tenth of the line's box is a loose lower limit that shows glyphs were drawn without
  // depending on their exact shapes.
  EXPECT_GT(fMarked(100, 100, width, lineHeight), width * lineHeight / 10);  // ink on the line
  EXPECT_EQ(fMarked(100 + width + 2, 100, 60, lineHeight), 0);            // none after it
  EXPECT_EQ(fMarked(100, 100 + lineHeight + 2, width, 20), 0);            // none below it
  // Centred on x, the same line starts half its width to the left.
  font->alignment = HS_MU;
  font->fDrawTextW(500, 300, L"Nonogram");
  // Looks at the left half of the centred line, which would be empty if the text still started at
  // x 500.
  EXPECT_GT(fMarked(500 - width / 2, 300 + lineHeight / 2, width / 2, lineHeight), 0);
  // A strip 60 wide that ends 2 pixels before the expected start must stay empty, so the line is
  // not shifted too far left either.
  EXPECT_EQ(fMarked(500 - width / 2 - 62, 300, 60, 2 * lineHeight), 0);
  fonts.fReleaseTextures();
}

TEST_F(DrawablesGlTest, ParticleBurstBrightensItsPoint) {
  G_PARTICLES particles;
  pugi::xml_document description;
  ASSERT_TRUE(description.load_string("<burst texture=\"dot.png\" frequency=\"0\"><startSize>12</startSize>"
                                      "<startColor>ff804020</startColor></burst>"));
  particles.fReadXml(description.first_child());
  particles.fLoadTexture();
  // A burst does nothing unless the emitter is emitting, and frequency 0 keeps timed particles
  // from adding to the five. No update runs before the draw, so they keep their start colour and
  // place.
  particles.emitter.fResume();
  particles.emitter.fBurstAt(5, 300, 300);
  particles.fDraw();
  // Five additive points of (128, 64, 32) on the grey (68, 68, 68).
  EXPECT_TRUE(fNearColor(fPixel(300, 300), 0xFFFFE4u, 4));
  EXPECT_TRUE(fNearColor(fPixel(300, 320), CLEAR));
}

// The four on one screen of a private X server, written where a person can look at it.
class DrawablesSceneTest : public DrawablesGlTest {
 protected:
  // The driver is chosen in the constructor because SetUp, which needs it, runs later.
  DrawablesSceneTest() { videoDriver = "x11"; }
  void SetUp() override {
    ASSERT_TRUE(server.fIsRunning()) << "Xvfb did not start";
    DrawablesGlTest::SetUp();
  }
  // Being a member, the server starts before SetUp and stops only after TearDown has run.
  ZC_X_SERVER server{1024, 768};
};

TEST_F(DrawablesSceneTest, Screenshot) {
  ZC_FRAME9 frame("corner.png", "edge.png", "corner.png", "edge.png", "middle.png", "edge.png", "corner.png",
                  "edge.png", "corner.png");
  frame.fLoadTextures();
  frame.fSetPosition(512, 384);
  frame.fSetSize(600, 300);
  frame.fDraw();
  // Drawn after the frame so that it covers the frame's middle, which spans x 228 to 796 and y 250
  // to 518.
  G_SPRITE sprite("red.png");
  sprite.fLoadTexture();
  sprite.fSetSize(80, 40);
  sprite.fGetTransform()->fSetPosition(512, 300, 0);
  sprite.fDraw();
  ZC_FONT_LIST fonts;
  ASSERT_TRUE(fonts.fLoad("fonts.xml"));
  ZC_BITMAP_FONT* font = fonts.fFind("ui");
  font->alignment = HS_MU;
  font->fSetColor(0xFFFFFF00u);
  font->fDrawTextW(512, 380, L"Nonogram: drawables");
  G_PARTICLES particles;
  pugi::xml_document description;
  ASSERT_TRUE(description.load_string("<burst texture=\"dot.png\" frequency=\"0\" spreadAngle=\"6.28\">"
                                      "<velocity>0 -100</velocity><startSize>6</startSize>"
                                      "<startColor>ffff8040</startColor></burst>"));
  particles.fReadXml(description.first_child());
  particles.fLoadTexture();
  particles.emitter.fResume();
  particles.emitter.fBurstAt(60, 512, 470);
  // The update takes its time step from this global, so it is set by hand to let the burst spread
  // for 0.3 seconds before it is drawn.
  zcFRAME_DELTA = 0.3f;
  particles.fUpdate();
  particles.fDraw();
  ASSERT_EQ(renderer->fEndFrame(), 0);
  fonts.fReleaseTextures();

  ZS_IMAGE shot;
  // Accepts a picture once (512, 300) is red. With the frame alone that point would be blue, so
  // red also shows that the sprite was drawn over it.
  ASSERT_TRUE(fShootUntil(fScreenshotPath("drawables_scene.png"),
                          [](const ZS_IMAGE& image) { return fPixelColor(image, 512, 300) == "FF0000"; }, shot));
  EXPECT_EQ(fPixelColor(shot, 20, 20), "444444");
  EXPECT_EQ(fPixelColor(shot, 512, 300), "FF0000");
  EXPECT_EQ(fPixelColor(shot, 300, 384), "0000FF");
}

}  // namespace
}  // namespace ZAN::test
