/*
 * Checks the trophy grid and the trophy pop-up by what they hold and what they draw. The tests
 * start the game with fStart; the grid tests then win tr_a with fWin, open the grid and step on
 * before they read its tiles. Drawing is judged by the vertices that fDrawnQuads hands over, and a
 * call whose result is dropped clears what was recorded before the part under test.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/gui/gui_image.h"
#include "engine/gui/gui_labels.h"
#include "game/app/game_services.h"
#include "game/app/trophy.h"
#include "game/app/trophy_condition.h"
#include "game/app/trophy_list.h"
#include "game/screens/trophy_item.h"
#include "game/screens/window_trophy.h"
#include "game/screens/window_trophy_get.h"
#include "tests/game/screens/menus_fixture.h"

namespace game::test {
namespace {

class Trophies : public ZC_MENUS_TEST {
 protected:
  GG_WINDOW_TROPHY* fTrophy() { return dynamic_cast<GG_WINDOW_TROPHY*>(fWindows().fFindWindow("Trophy")); }
  // The cast is unchecked, so the object at index must be a gItem_Trophy.
  gItem_Trophy* fTile(size_t index) {
    return static_cast<gItem_Trophy*>(fTrophy()->fGetGrid()->fGetItems().objects.at(index));
  }
  // Opens the trophy as the awarding does, without paying.
  static void fWin(const char* name) {
    // A failed assertion leaves only this function, not the test that called it; the trace names
    // the trophy concerned.
    SCOPED_TRACE(name);
    gTrophy* trophy = fGetTrophyList()->fFindTrophy(name);
    gTrophyEvent event;
    event.float_value = 1.0f;
    ASSERT_TRUE(trophy->fCheck(event));
  }
};

// The third tile names a trophy that the list does not hold, so it keeps an empty title, no bonus
// and no picture.
TEST_F(Trophies, TilesShowTheirTrophyWonOrNotAndANameTheListLacksStaysEmpty) {
  fStart();
  fWin("tr_a");
  gGame::fOpenTrophies();
  fStep(2);
  EXPECT_TRUE(fTile(0)->fIsWon());
  EXPECT_FALSE(fTile(1)->fIsWon());
  EXPECT_EQ(fTile(0)->fGetTitle(), fKeyText("tr_a"));
  EXPECT_EQ(fTile(1)->fGetDescription(), fKeyText("tr_b_desc"));
  EXPECT_EQ(fTile(1)->fGetBonus(), 20);
  EXPECT_EQ(fTile(0)->fGetOpenImage().fGetFile(), "a_on.png");
  EXPECT_EQ(fTile(1)->fGetClosedImage().fGetFile(), "off.png");
  EXPECT_EQ(fTile(1)->fGetWidth(), 120) << "the larger picture";
  EXPECT_EQ(fTile(1)->fGetHeight(), 90);
  EXPECT_FALSE(fTile(2)->fIsWon());
  EXPECT_TRUE(fTile(2)->fGetTitle().empty());
  EXPECT_EQ(fTile(2)->fGetBonus(), 0);
  EXPECT_TRUE(fTile(2)->fGetOpenImage().fGetFile().empty());
}

// The quads of a page's drawing by size: pictures first, then coins, then
// texts (the mono font's glyphs), whatever the tiles' order.
TEST_F(Trophies, APageDrawsPicturesThenCoinsThenTextsAndAWonTrophyNoCoin) {
  fStart();
  fWin("tr_a");
  gGame::fOpenTrophies();
  fStep(2);
  fDrawnQuads();
  fTrophy()->fGetGrid()->fDrawPage(0);
  std::string passes;
  const std::vector<ZAN::ZS_VERTEX> quads = fDrawnQuads();
  // Four vertices make a quad, and the first two span its width. Runs of one kind shrink to one
  // letter: widths 120, 120, 16, 9, 9 give PCT, while a coin between two pictures would give PCP.
  for (size_t q = 0; q + 3 < quads.size(); q += 4) {
    const float w = quads[q + 1].x - quads[q].x;
    const char kind = w >= 100 ? 'P' : w == 16 ? 'C' : 'T';
    if (passes.empty() || passes.back() != kind) passes += kind;
  }
  EXPECT_EQ(passes, "PCT") << "one coin: tr_a is won";
  fTrophy()->fGetGrid()->fDrawPage(-1);
  EXPECT_TRUE(fDrawnQuads().empty());
}

TEST_F(Trophies, ThePopUpShowsTheTrophyAndKeepsItsFirstBonusFormat) {
  fStart();
  auto* popup = dynamic_cast<GG_WINDOW_TROPHY_GET*>(fWindows().fFindWindow("Trophy_Get"));
  ASSERT_TRUE(popup);
  auto* bonus = dynamic_cast<ZAN::ZC_GUI_WLABEL*>(popup->fGetGui()->fFindById(GG_WINDOW_TROPHY_GET::BONUS));
  auto* image = dynamic_cast<ZAN::ZC_GUI_IMAGE*>(popup->fGetGui()->fFindById(GG_WINDOW_TROPHY_GET::IMAGE));
  popup->fSetTrophy(fGetTrophyList()->fFindTrophy("tr_a"), *fGetStringTable());
  EXPECT_EQ(bonus->fGetText(), L"+50 coins");
  EXPECT_EQ(image->fGetTextureName(), "a_on.png");
  EXPECT_EQ(popup->fGetTitle(), fKeyText("tr_a"));
  // The label now reads "+50 coins", which has no place left for a number, so the second bonus can
  // appear only if the pop-up kept the format it found first.
  popup->fSetTrophy(fGetTrophyList()->fFindTrophy("tr_b"), *fGetStringTable());
  EXPECT_EQ(bonus->fGetText(), L"+20 coins") << "the first format again, not the text shown last";
  popup->fSetTrophy(nullptr, *fGetStringTable());
  EXPECT_EQ(bonus->fGetText(), L"+20 coins");
}

TEST_F(Trophies, APopUpWithoutImageOrLabelOrWithAStringFormatStillShowsTheTrophy) {
  fStart();
  // The first case has neither image nor label. The second has a label but no image, and its %s is
  // filled with nothing, so the spaces on both sides of it remain.
  const struct {
    const char* gui;
    const wchar_t* bonus;  // null: no label
  } cases[] = {
      {"", nullptr},
      {R"(<WLABEL ID="3" FONT="mono.xml" FONT_TEXTURE="mono.png" TEXT="won %s here"/>)", L"won  here"},
  };
  for (const auto& c : cases) {
    pugi::xml_document document;
    document.load_string((std::string(R"(<window _type="GG_WINDOW_TROPHY_GET" _name="P"><settings>)") +
                          R"(<fontTitle fntName="mono"/></settings><GUI>)" + c.gui + "</GUI></window>")
                             .c_str());
    GG_WINDOW_TROPHY_GET popup(document.document_element());
    popup.fSetTrophy(fGetTrophyList()->fFindTrophy("tr_a"), *fGetStringTable());
    EXPECT_EQ(popup.fGetTitle(), fKeyText("tr_a"));
    EXPECT_EQ(popup.fGetDescription(), fKeyText("tr_a_desc"));
    if (c.bonus) {
      EXPECT_EQ(dynamic_cast<ZAN::ZC_GUI_WLABEL*>(popup.fGetGui()->fFindById(3))->fGetText(), c.bonus);
    }
    fDrawnQuads();
    popup.fOnDrawOver();
    EXPECT_FALSE(fDrawnQuads().empty()) << "the title is printed";
  }
}

}  // namespace
}  // namespace game::test
