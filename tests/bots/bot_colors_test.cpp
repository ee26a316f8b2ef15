/*
 * Runs colour fades on a plain 32-bit word and on a quad's vertices, at 0.25 s per tick. A fade
 * writes its start colour on its first active tick, interpolated steps after that, and the exact
 * end colour on the tick that finishes it.
 */
#include "engine/bots/bot_colors.h"

#include <vector>

#include "bots/bot_fixture.h"
#include "engine/render/geometry.h"

namespace ZAN {
namespace {

using BotColors = test::BotTest;

// A quad's worth of vertices, all opaque white.
struct ZS_TEST_QUAD : ZS_GEOMETRY {
  ZS_TEST_QUAD() { fAllocate(4); }
  ~ZS_TEST_QUAD() { fFreeVertices(); }
  // Compares vertex by vertex, so a fade that reached only some corners fails.
  bool fAllVertices(uint32_t argb) const {
    for (int i = 0; i < vertexCount; ++i) {
      if (vertices[i].color.fToArgb() != argb) return false;
    }
    return true;
  }
};

TEST_F(BotColors, FadeWritesTruncatedStepsThenTheEndColourExactly) {
  uint32_t word = 0xffffffff;
  fStart(fCreateBotColorZs(&word, 1, 0x00ffffff, 0));
  std::vector<uint32_t> alphas;
  while (!list.objects.empty()) {
    list.fUpdate();
    alphas.push_back(word >> 24);
  }
  // The steps are 255, 191.25, 127.5 and 63.75 with their fractions cut off; the fifth tick writes
  // the end and empties the list.
  EXPECT_EQ(alphas, (std::vector<uint32_t>{255, 191, 127, 63, 0}));
  EXPECT_EQ(word, 0x00ffffffu);
  EXPECT_EQ(finished, 1);
}

TEST_F(BotColors, GeometryFadeColoursEveryVertexPerChannel) {
  ZS_TEST_QUAD quad;
  quad.fSetColor(0xff000080);
  fStart(fCreateBotColor(&quad, 0.5f, 0x80ff0000, 0));
  list.fUpdate();
  EXPECT_TRUE(quad.fAllVertices(0xff000080));
  list.fUpdate();  // half way: alpha 255 - 63.5, red 127.5, blue 128 - 64
  EXPECT_TRUE(quad.fAllVertices(0xbf7f0040)) << std::hex << quad.fGetColor();
  EXPECT_EQ(fPassesUntilDone(), 1);
  EXPECT_TRUE(quad.fAllVertices(0x80ff0000));
}

TEST_F(BotColors, FadeWithoutDurationWritesTheEndOnItsFirstTickAfterTheDelay) {
  for (float delay : {0.0f, 0.5f}) {
    SCOPED_TRACE(delay);
    uint32_t word = 0xff102030;
    fStart(fCreateBotColorZs(&word, 0, 0x11223344, delay));
    // A delay of 0.5 s uses up two ticks, and the third writes the end colour.
    EXPECT_EQ(fPassesUntilDone(), delay == 0 ? 1 : 3);
    EXPECT_EQ(word, 0x11223344u);
  }
}

TEST_F(BotColors, FadeTakesItsStartColourWhenTheDelayRunsOut) {
  uint32_t word = 0xffffffff;
  fStart(fCreateBotColorZs(&word, 1, 0xff000000, 0.25f));
  word = 0xff808080;  // changed during the delay
  list.fUpdate();
  list.fUpdate();
  EXPECT_EQ(word, 0xff808080u);
  list.fUpdate();
  // A quarter of the way from 0x80 to 0 is 128 - 32 = 96, or 0x60. A start taken at creation would
  // give 191 instead.
  EXPECT_EQ(word, 0xff606060u);
}

}  // namespace
}  // namespace ZAN
