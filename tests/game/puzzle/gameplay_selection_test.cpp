#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>
#include <vector>

#include "engine/render/texture.h"
#include "game/app/game.h"
#include "game/app/game_services.h"
#include "game/puzzle/level_screen_fixture.h"

// What the level screen draws of a drag, on the shipped p3_01 with the
// drag numbers' font in a colour and at an offset of its own: the sprite of
// each cell by the drag's mode, or by the tool before a drag, and the
// position numbers at the cells plus the offset.
namespace game::test {
namespace {

constexpr int kP3First = 200;
constexpr int kPack3 = 2;
constexpr uint32_t kNumberColor = 0xFF0AC81Eu;
constexpr float kShiftX = 20;
constexpr float kShiftY = -40;

struct SelectionCase {
  const char* name;
  bool crossTool;
  int key;  // 0: no drag, the pointer only hovers
  bool yes;
};

class GameplaySelection : public GG_LEVEL_SCREEN_TEST {
 protected:
  void fPrepareTree() override {
    fRepackChanged("data/share/main/GameProcess", "ambient.xml",
                   {{R"(font_color="255 255 255 255" shift="0 0")", R"(font_color="255 10 200 30" shift="20 -40")"}});
  }
  static uint32_t fName(const ZAN::G_SPRITE& sprite) { return sprite.fGetTexture()->texture->name; }
};

TEST_F(GameplaySelection, CellsShowTheDragsModeOrTheToolAndTheirPositionNumbers) {
  const SelectionCase cases[] = {
      {"hovering under the fill tool", false, 0, true},
      {"hovering under the cross tool", true, 0, false},
      {"a fill drag", false, 1, true},
      {"the secondary key under the fill tool", false, 2, false},
      {"the primary key under the cross tool", true, 1, false},
  };
  for (const SelectionCase& c : cases) {
    SCOPED_TRACE(c.name);
    fStartLevel(kP3First, kPack3);
    if (c.crossTool) level->fGetControls().fGetToolSwitch().fSetChecked(false);
    fFrames(30);  // the switch's knob at rest: a sliding switch takes no reset
    fPointAtCell(3, 3);
    if (c.key != 0) {
      fGetGGame()->fOnKeyDown(c.key);
      fPointAtCell(3, 5);
    }
    const std::vector<GG_ELEMENT*> cells =
        c.key != 0 ? level->fGetGrid().fGetLine(3, 3, 3, 5) : std::vector<GG_ELEMENT*>{level->fGetGrid().fGetCell(3, 3)};
    const auto drawn = fDrawnQuadsInAFrame();
    // Textures have their device names once drawn.
    const GG_LEVEL_LAYOUT& layout = level->fGetLayout();
    const uint32_t shown = fName(c.yes ? layout.selectionYesSprite : layout.selectionNoSprite);
    const uint32_t other = fName(c.yes ? layout.selectionNoSprite : layout.selectionYesSprite);
    ASSERT_NE(shown, other);

    std::vector<ZS_QUAD> marks;
    std::vector<ZS_QUAD> numbers;
    int others = 0;
    for (const auto& [texture, quad] : drawn) {
      if (texture == shown) marks.push_back(quad);
      others += texture == other;
      if (quad.color == kNumberColor) numbers.push_back(quad);
    }
    EXPECT_EQ(others, 0);
    ASSERT_EQ(marks.size(), cells.size());
    for (size_t i = 0; i < cells.size(); ++i) {
      EXPECT_FLOAT_EQ(marks[i].x, cells[i]->fGetCentreX()) << i;
      EXPECT_FLOAT_EQ(marks[i].y, cells[i]->fGetCentreY()) << i;
    }
    // One glyph per number, 1 to n along the line; none while hovering.
    ASSERT_EQ(numbers.size(), c.key != 0 ? cells.size() : 0u);
    std::sort(numbers.begin(), numbers.end(), [](const ZS_QUAD& a, const ZS_QUAD& b) { return a.x < b.x; });
    for (size_t i = 0; i < numbers.size(); ++i) {
      EXPECT_NEAR(numbers[i].x, std::trunc(cells[i]->fGetCentreX() + kShiftX), numbers[i].width / 2 + 1) << i;
      // The font sets its digits a little above the line's middle.
      EXPECT_NEAR(numbers[i].y, std::trunc(cells[i]->fGetCentreY() + kShiftY), numbers[i].height) << i;
    }
    if (numbers.size() == 3) {
      // The digits differ: the glyphs of 1, 2 and 3 are cut from three
      // places of the font's texture.
      EXPECT_NE(numbers[0].u, numbers[1].u);
      EXPECT_NE(numbers[1].u, numbers[2].u);
    }
    if (c.key != 0) fGetGGame()->fOnKeyUp(c.key);
  }
}

}  // namespace
}  // namespace game::test
