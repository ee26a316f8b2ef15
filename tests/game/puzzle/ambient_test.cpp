// The level's decorations: the error panel's icons, padlocks and timing, the
// ears' ticks, the tiles and bands placed from the layout, the counter, and
// which faults of the decorations file fail the level's load.

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <algorithm>
#include <cmath>
#include <functional>
#include <sstream>
#include <string>
#include <vector>

#include "engine/platform/timer.h"
#include "game/app/game_services.h"
#include "game/puzzle/ambient.h"
#include "game/puzzle/digit_font.h"
#include "game/puzzle/puzzle_fixture.h"
#include "support/drawn_quads.h"

namespace game::test {
namespace {

using ZAN::test::fQuads;
using ZAN::test::ZS_QUAD;

// A valid decorations file that each test edits or takes as it stands. An image is named by its
// folder, a space and the file, while SetUp writes the same image under a path joined with a
// slash. left_ear carries no size on purpose, and up_ear has 120, so that the default and a given
// thickness can both be checked.
constexpr const char* kAmbient = R"(<ambient>
  <border ul="data/share/main/GameProcess t_piece.png" up="data/share/main/GameProcess t_piece.png"
          ur="data/share/main/GameProcess t_piece.png" lt="data/share/main/GameProcess t_piece.png"
          rt="data/share/main/GameProcess t_piece.png" dl="data/share/main/GameProcess t_piece.png"
          dn="data/share/main/GameProcess t_piece.png" dr="data/share/main/GameProcess t_piece.png"/>
  <left_ear><background><FILE>data/share/main/GameProcess t_ear.png</FILE></background>
    <stick><FILE>data/share/main/GameProcess t_stick.png</FILE></stick>
    <stickBlock><FILE>data/share/main/GameProcess t_stick_block.png</FILE></stickBlock></left_ear>
  <up_ear size="120"><background><FILE>data/share/main/GameProcess t_ear.png</FILE></background>
    <stick><FILE>data/share/main/GameProcess t_stick.png</FILE></stick>
    <stickBlock><FILE>data/share/main/GameProcess t_stick_block.png</FILE></stickBlock></up_ear>
  <highlight vertical="data/share/main/GameProcess t_band.png" horisontal="data/share/main/GameProcess t_band.png"
             font="digits" font_color="255 10 20 30" shift="0 -12"/>
  <error_panel pos="40 600" grid="4 2" interval="8 6" ping="0.3">
    <sprite><FILE>data/share/main/GameProcess t_error.png</FILE><HOT_SPOT>HS_UL</HOT_SPOT>
      <ANIMATION grid="4 1" frames="4" fps="12" loop="0"/></sprite>
    <sprite_lock><FILE>data/share/main/GameProcess t_lock.png</FILE><HOT_SPOT>HS_UL</HOT_SPOT></sprite_lock>
  </error_panel>
  <tolmen fntName="digits" fntColor="ffffcc00" fntHotSpot="HS_MID" pos="980 40"/>
</ambient>)";

// A 10 x 10 level of 20-px cells in 5 x 5 blocks with a shift of -2, the
// decorations file edited by the test, and the digit font listed.
class AmbientTest : public GG_PUZZLE_TEST {
 protected:
  void SetUp() override {
    GG_PUZZLE_TEST::SetUp();
    fCreateGameGlobals();
    fWrite("digits.xml", fDigitFont());
    fWriteImage("digits.png", 128, 16);
    // The sizes matter to the expected numbers. The two sticks are 2 and 4 px wide so that a drawn
    // tick can be told by its width. t_error is a sheet of 128 px in four columns, which makes an
    // icon 32 px wide, and a padlock is 30 px wide.
    const std::pair<const char*, std::pair<int, int>> images[] = {
        {"t_piece", {16, 16}}, {"t_ear", {32, 32}}, {"t_stick", {2, 10}}, {"t_stick_block", {4, 16}},
        {"t_band", {16, 16}},  {"t_error", {128, 32}}, {"t_lock", {30, 30}}};
    for (const auto& [name, size] : images) {
      fWriteImage(std::string("data/share/main/GameProcess/") + name + ".png", size.first, size.second);
    }
    // One tile covers a block of 5 x 5 cells: 100 px of cells with 2 px left on each side, hence
    // 104.
    fWriteImage("levels/t_block.png", 104, 104);
  }
  void TearDown() override {
    // The decorations go first, while the game globals that SetUp made before them still exist.
    ambient.reset();
    fDestroyGameGlobals();
    GG_PUZZLE_TEST::TearDown();
  }

  // Writes the file after the edit, starts the level and loads the decorations.
  bool fLoad(const std::function<void(pugi::xml_node)>& edit = {}) {
    // The text is parsed, changed as a tree and saved again, so an edit can drop a node or an
    // attribute without cutting strings.
    pugi::xml_document document;
    EXPECT_TRUE(document.load_string(kAmbient));
    // A default-made std::function tests false, so a call without an argument writes the file
    // unedited.
    if (edit) edit(document.document_element());
    std::ostringstream text;
    document.save(text);
    fWrite("data/share/main/GameProcess/ambient.xml", text.str());
    // Ten rows of ten cells; the counts and pixel sizes expected below rest on this picture.
    const std::vector<std::string> picture(10, "##########");
    if (!fStart(picture)) return false;
    // The font has to be listed before the decorations are read, because a counter whose font name
    // is unknown fails the load.
    fListDigitFont("digits");
    return ambient->fLoad(*layout);
  }

  std::unique_ptr<GG_AMBIENT> ambient = std::make_unique<GG_AMBIENT>();
};

// One edit that must make the load fail. The name becomes the ending of the test's name, so it has
// to be unique and made of letters, digits or underscores.
struct ZS_READ_CASE {
  const char* name;
  std::function<void(pugi::xml_node)> edit;
};

class AmbientReadFault : public AmbientTest, public ::testing::WithParamInterface<ZS_READ_CASE> {};

TEST_P(AmbientReadFault, FailsTheLoad) { EXPECT_FALSE(fLoad(GetParam().edit)); }

// Each case changes a single thing in a file that loads when left alone, as the tests below
// assert, which ties the failure to that change. A grid of "0 2" is there because it gives 0 x 2 =
// 0 cells.
INSTANTIATE_TEST_SUITE_P(
    Decorations, AmbientReadFault,
    ::testing::Values(
        ZS_READ_CASE{"NoCounter", [](pugi::xml_node root) { root.remove_child("tolmen"); }},
        ZS_READ_CASE{"UnknownCounterFont",
                     [](pugi::xml_node root) { root.child("tolmen").attribute("fntName") = "absent"; }},
        ZS_READ_CASE{"NoLeftEar", [](pugi::xml_node root) { root.remove_child("left_ear"); }},
        ZS_READ_CASE{"ErrorGridWithoutCells",
                     [](pugi::xml_node root) { root.child("error_panel").attribute("grid") = "0 2"; }},
        ZS_READ_CASE{"NoErrorIcon",
                     [](pugi::xml_node root) { root.child("error_panel").remove_child("sprite"); }},
        ZS_READ_CASE{"HighlightWithoutShift",
                     [](pugi::xml_node root) { root.child("highlight").remove_attribute("shift"); }}),
    [](const ::testing::TestParamInfo<ZS_READ_CASE>& info) { return std::string(info.param.name); });

TEST_F(AmbientTest, PiecesArePlacedFromTheLayout) {
  ASSERT_TRUE(fLoad());
  ambient->fLoadGraphics();
  // Drawn positions are compared relative to the grid's corner, so the test does not depend on
  // where the layout puts the grid.
  const ZAN::ZS_VECTOR2 o = layout->origin;
  // No size on the left ear: the default thickness; the up ear's own.
  EXPECT_FLOAT_EQ(ambient->fGetLeftEar().fGetBackground().fGetHeight(), 160.0f);
  EXPECT_FLOAT_EQ(ambient->fGetUpEar().fGetBackground().fGetHeight(), 120.0f);
  // The strip's width is its length along the axis and its height is the thickness, so the left
  // ear's width has to match the grid's height.
  EXPECT_FLOAT_EQ(ambient->fGetLeftEar().fGetBackground().fGetWidth(), static_cast<float>(layout->pixelSize.y));

  // Two by two tiles of 104 px, advancing by 104 - 2: they cover the grid area.
  fDraws();
  // The fDraws call before this takes away what was recorded so far, leaving only the tiles for
  // the next reading.
  ambient->fDrawBorderTiles();
  const auto tiles = fQuads(fDrawnQuads());
  ASSERT_EQ(tiles.size(), 4u);
  // A quad's x and y are its centre, so the first tile of 104 px lies 52 px from the corner. The
  // tiles run down a column first: the second is 102 px lower, at 154, and the third starts the
  // next column.
  EXPECT_FLOAT_EQ(tiles[0].x, o.x + 52);
  EXPECT_FLOAT_EQ(tiles[1].y, o.y + 102 + 52);
  EXPECT_FLOAT_EQ(tiles[2].x, o.x + 102 + 52);
  // The second tile starts at 102 and is 104 long, which ends at 206, exactly the grid's size.
  EXPECT_EQ(layout->pixelSize.x, 206);

  // The frame reaches half its corners beyond the grid area.
  EXPECT_FLOAT_EQ(ambient->fGetBorder().fGetFrame().fGetWidth(), 206.0f + 16.0f);

  // The point (50, 70) moves each band across its own length only. The horizontal one takes y = 70
  // and stays centred at 206 / 2 = 103 in x; the vertical one takes x = 50 and stays centred at
  // 103 in y. Its thickness of 20 px is one cell, although the image is 16 px.
  ambient->fShowHighlight();
  ambient->fPlaceHighlight(o.x + 50, o.y + 70);
  ambient->fDrawHighlight();
  const auto bands = fQuads(fDrawnQuads());
  ASSERT_EQ(bands.size(), 2u);
  EXPECT_FLOAT_EQ(bands[0].width, 206.0f);
  EXPECT_FLOAT_EQ(bands[0].height, 20.0f);
  EXPECT_FLOAT_EQ(bands[0].x, o.x + 103);
  EXPECT_FLOAT_EQ(bands[0].y, o.y + 70);
  EXPECT_FLOAT_EQ(bands[1].x, o.x + 50);
  EXPECT_FLOAT_EQ(bands[1].y, o.y + 103);
  // A hidden highlight must add no quads at all, not even ones of zero size.
  ambient->fHideHighlight();
  ambient->fDrawHighlight();
  EXPECT_TRUE(fDrawnQuads().empty());
  ambient->fReleaseGraphics();
}

TEST_F(AmbientTest, EarTicksSitOnCellBoundariesAndBlockTicksInTheGaps) {
  ASSERT_TRUE(fLoad());
  ambient->fLoadGraphics();
  fDraws();
  ambient->fGetUpEar().fDraw();
  const auto quads = fQuads(fDrawnQuads());
  // The strip, then count + 1 ticks along x: block ticks (4 px) at 0, 5 and 10.
  ASSERT_EQ(quads.size(), 12u);
  std::vector<std::pair<float, float>> ticks;
  // Quad 0 is the strip, so the ticks start at 1; each is kept as its width and its centre's
  // distance from the grid's corner.
  for (size_t i = 1; i < quads.size(); ++i) ticks.emplace_back(quads[i].width, quads[i].x - layout->origin.x);
  // Cells start 2 px in, so the boundaries of the first block lie at 2 + 20n: 22, 42, 62, 82. The
  // gap between the blocks spans 102 to 104, with its centre at 103. The second block's cells
  // start at 104 and give 124 to 184, and the edges are centred at 1 and 205.
  const std::vector<std::pair<float, float>> expected = {{4, 1},   {2, 22},  {2, 42},  {2, 62},
                                                         {2, 82},  {4, 103}, {2, 124}, {2, 144},
                                                         {2, 164}, {2, 184}, {4, 205}};
  EXPECT_EQ(ticks, expected);

  // Without blocks on the axis only the first tick is a block tick.
  GG_EAR ear;
  pugi::xml_document document;
  document.load_string(R"(<ear><stick><FILE>data/share/main/GameProcess t_stick.png</FILE></stick>
    <stickBlock><FILE>data/share/main/GameProcess t_stick_block.png</FILE></stickBlock></ear>)");
  // Three cells of 20 px with a block size of 0. The missing background must not fail the read,
  // and three cells still need four ticks.
  ASSERT_TRUE(ear.fReadXml(document.first_child(), 0, 20, 3, 0));
  ear.fLoadGraphics();
  ear.fDraw();
  const auto plain = fQuads(fDrawnQuads());
  ASSERT_EQ(plain.size(), 4u);  // a strip without an image is not drawn
  EXPECT_EQ(plain[0].width, 4.0f);
  for (size_t i = 1; i < plain.size(); ++i) EXPECT_EQ(plain[i].width, 2.0f) << i;
  ear.fReleaseGraphics();
  ambient->fReleaseGraphics();
}

TEST_F(AmbientTest, ErrorIconsAppearOnePingApartAndNeverOnAPadlock) {
  ASSERT_TRUE(fLoad());
  ambient->fLoadGraphics();
  GG_ERROR_PANEL& panel = ambient->fGetErrorPanel();
  // The grid has 4 x 2 = 8 cells, and three allowed errors leave 8 - 3 = 5 to be locked.
  ambient->fSetErrorsAllowed(3);
  fDraws();
  ambient->fDrawErrorPanel();
  // Five padlocks in the last five of the eight cells, from the last one back.
  const auto locks = fQuads(fDrawnQuads());
  ASSERT_EQ(locks.size(), 5u);
  // Columns advance by 32 + 8 = 40 px and rows by 32 + 6 = 38 px, and a padlock's centre is 15 px
  // into its cell. The last cell is column 3 of row 1, so x = 40 + 120 + 15 = 175 and y = 600 + 38
  // + 15 = 653. The fifth padlock is in cell 3, the end of the upper row.
  EXPECT_FLOAT_EQ(locks[0].x, 40 + 3 * (32 + 8) + 15);
  EXPECT_FLOAT_EQ(locks[0].y, 600 + 32 + 6 + 15);
  EXPECT_FLOAT_EQ(locks[4].x, 40 + 3 * (32 + 8) + 15);
  EXPECT_FLOAT_EQ(locks[4].y, 600 + 15);

  ambient->fAddError();
  ambient->fAddError();
  // An icon counts for its animation, 4 frames at 12 a second, plus one ping: about 0.633 s, or
  // 1.267 s for two.
  EXPECT_FLOAT_EQ(ambient->fGetTimeToShow(), 2 * (4.0f / 12.0f + 0.3f));
  std::vector<size_t> shownAfter;
  ZAN::zcFRAME_DELTA = 0.1f;
  // Seven frames make 0.7 s, just past the second icon's turn at about 0.6 s.
  for (int frame = 0; frame < 7; ++frame) {
    ambient->fUpdate();
    shownAfter.push_back(panel.fGetShownCount());
  }
  // Each waits 0.3 s (three frames of 0.1 s, give or take the sum's rounding).
  EXPECT_EQ(shownAfter.front(), 0u);
  EXPECT_EQ(shownAfter.back(), 2u);
  // Exactly one icon is visible for about three frames. A count near zero would mean that both
  // waited out the same ping instead of following each other.
  EXPECT_LE(std::count(shownAfter.begin(), shownAfter.end(), 1u), 4);
  EXPECT_GE(std::count(shownAfter.begin(), shownAfter.end(), 1u), 2);
  // The remaining time drops to zero as soon as both icons are shown, without waiting for their
  // animations to end.
  EXPECT_FLOAT_EQ(ambient->fGetTimeToShow(), 0.0f);

  ambient->fAddError();
  // This is a fourth error with three allowed, so the count has to stop at 3.
  ambient->fAddError();
  EXPECT_EQ(panel.fGetCount(), 3);
  for (int frame = 0; frame < 5; ++frame) ambient->fUpdate();
  fDraws();
  ambient->fDrawErrorPanel();
  const auto drawn = fQuads(fDrawnQuads());
  // Three icons come first, then the five padlocks. The third icon is in column 2 of the upper
  // row: 40 + 80 + 16 = 136.
  ASSERT_EQ(drawn.size(), 8u);
  EXPECT_FLOAT_EQ(drawn[2].x, 40 + 2 * (32 + 8) + 16);
  EXPECT_FLOAT_EQ(drawn[2].y, 600 + 16);

  // A reset clears the icons but keeps the number of allowed errors.
  ambient->fReset();
  EXPECT_EQ(panel.fGetShownCount(), 0u);
  EXPECT_EQ(panel.fGetAllowed(), 3);
  ambient->fReleaseGraphics();
}

TEST_F(AmbientTest, AnIconWithoutAFrameRateTakesOnlyItsPings) {
  ASSERT_TRUE(fLoad([](pugi::xml_node root) {
    // At 0 frames a second the animation has no length to divide out, so each icon has to count
    // for its ping of 0.3 s alone.
    root.child("error_panel").child("sprite").child("ANIMATION").attribute("fps") = "0";
  }));
  ambient->fSetErrorsAllowed(3);
  ambient->fAddError();
  ambient->fAddError();
  EXPECT_FLOAT_EQ(ambient->fGetTimeToShow(), 2 * 0.3f);
}

TEST_F(AmbientTest, TheCounterStartsAgainFromZeroAfterAnUnloadAndALoad) {
  ASSERT_TRUE(fLoad());
  ambient->fAddCurrency(7);
  EXPECT_EQ(ambient->fGetCounter().fGetAmount(), 7);
  ambient->fReset();
  // The second load uses the same object, so an amount kept from before would be drawn as a 7.
  ASSERT_TRUE(ambient->fLoad(*layout));
  fDraws();
  ambient->fDrawCounter();
  const auto digits = fQuads(fDrawnQuads());
  ASSERT_EQ(digits.size(), 1u);
  EXPECT_NEAR(digits[0].u, 0.0f, 1e-6);  // the glyph "0"
  // The colour is the file's fntColor, read as hexadecimal with alpha first.
  EXPECT_EQ(digits[0].color, 0xffffcc00u);
}

}  // namespace
}  // namespace game::test
