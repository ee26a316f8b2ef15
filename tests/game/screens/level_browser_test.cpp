/*
 * Drives the Levels window through its tile grid and checks what the tiles show and what a click
 * on one starts. Each test calls fStart first; most then add a player whose levels are written as
 * a pattern and put a pack on the grid with fShow. Tile states and stars are read back as strings
 * of digits, drawings as quads, and the effect of a click from the windows that are open
 * afterwards.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/windows/window_confirm.h"
#include "game/app/game_services.h"
#include "game/app/pack_progress.h"
#include "game/app/player_list.h"
#include "game/screens/level_item.h"
#include "game/screens/window_level.h"
#include "tests/game/screens/menus_fixture.h"

namespace game::test {
namespace {

class LevelBrowser : public ZC_MENUS_TEST {
 protected:
  GG_WINDOW_LEVEL* fLevels() { return dynamic_cast<GG_WINDOW_LEVEL*>(fWindows().fFindWindow("Levels")); }
  gLevel_Item* fTile(size_t index) {
    return static_cast<gLevel_Item*>(fLevels()->fGetGrid()->fGetItems().objects.at(index));
  }
  // One digit per tile in grid order: 0 for a locked tile, 1 for an open one, 2 for the newest.
  std::string fStates() {
    std::string states;
    for (size_t i = 0; i < fLevels()->fGetGrid()->fGetItems().objects.size(); ++i) {
      states += static_cast<char>('0' + fTile(i)->fGetState());
    }
    return states;
  }
  std::string fStars() {
    std::string stars;
    for (size_t i = 0; i < fLevels()->fGetGrid()->fGetItems().objects.size(); ++i) {
      stars += static_cast<char>('0' + fTile(i)->fGetStars());
    }
    return stars;
  }
  // Without a current player the window is given a null pack.
  void fShow(int32_t pack) {
    GG_PLAYER* player = fGetPlayerList()->fGetCurrentPlayer();
    fLevels()->fShowPack(player ? player->fFindPack(pack) : nullptr);
  }
  // The tile's centre on the screen.
  void fClickTile(size_t index, int key = 1) {
    const ZAN::ZS_VECTOR3 at = fTile(index)->fGetBackground()->fGetTransform()->fGetWorld().position;
    fClickAt(at.x, at.y, key);
  }
};

// The newest tile is the first open one whose next level is locked, whatever its stars. In
// "3210......" that is tile 3; in "0.0......." tile 0 takes it, so tile 2 is merely open; in
// "3333333333" no level is locked, so there is none.
TEST_F(LevelBrowser, TilesFollowTheUnlockPatternAndOnlyAnOpenTileIsTheNewest) {
  const struct {
    const char* pattern;
    const char* states;  // 12 tiles for 10 levels: the last two never open
    const char* stars;
  } cases[] = {
      {"3210......", "111200000000", "321000000000"},
      {"3333333333", "111111111100", "333333333300"},
      {"..0", "002000000000", "000000000000"},
      {"0.0.......", "201000000000", "000000000000"},
  };
  fStart();
  for (const auto& c : cases) {
    // fAddPlayer gives every player the name Ann, so the one of the previous case has to go first.
    fGetPlayerList()->fRemovePlayer(L"Ann");
    fAddPlayer(c.pattern);
    fShow(0);
    EXPECT_EQ(fStates(), c.states) << c.pattern;
    EXPECT_EQ(fStars(), c.stars) << c.pattern;
    EXPECT_EQ(fLevels()->fGetGrid()->fGetPackId(), 0);
  }
}

TEST_F(LevelBrowser, WithoutAPlayerTheTilesStayAndThePackIsForgotten) {
  fStart();
  fAddPlayer("21");
  fShow(0);
  ASSERT_EQ(fStates(), "120000000000");
  fGetPlayerList()->fRemovePlayer(L"Ann");
  // Twelve tiles at six a page make two pages, so a turn is possible before the pack is shown.
  fLevels()->fGetGrid()->fNextPage();
  fLevels()->fShowPack(fGame().fGetDefaultPlayer().fFindPack(1));
  EXPECT_EQ(fStates(), "120000000000");
  EXPECT_EQ(fLevels()->fGetGrid()->fGetPackId(), -1);
  EXPECT_EQ(fLevels()->fGetGrid()->fGetTargetPage(), 0) << "the first page is still shown";
}

// The quads of one tile's drawing that are of that size, by the left edge of
// their texture frame.
std::vector<float> fFramesOfSize(const std::vector<ZAN::ZS_VERTEX>& vertices, float width, float height) {
  // A quad is four vertices in a row: the first two span its width, the second and third its
  // height. The sizes are compared exactly, so the caller must pass the drawn size of one frame,
  // not of the whole image.
  std::vector<float> frames;
  for (size_t q = 0; q + 3 < vertices.size(); q += 4) {
    const float w = vertices[q + 1].x - vertices[q].x;
    const float h = vertices[q + 2].y - vertices[q].y;
    if (w == width && h == height) frames.push_back(vertices[q].u);
  }
  return frames;
}

TEST_F(LevelBrowser, StarPlacesShowTheEarnedStarsAndALockedTileOnlyItsLock) {
  fStart();
  fAddPlayer("0123.");
  fShow(0);
  // Takes out what was drawn before, so that each later call returns the quads of one tile.
  fDrawnQuads();
  // star.png is 56 wide with two frames of 28, so an empty place starts at 0.0 and an earned star
  // at 28/56 = 0.5.
  const std::vector<float> none = {0.0f, 0.0f, 0.0f};
  const std::vector<float> one = {0.5f, 0.0f, 0.0f};
  const std::vector<float> two = {0.5f, 0.5f, 0.0f};
  const std::vector<float> three = {0.5f, 0.5f, 0.5f};
  const std::vector<float> expected[] = {none, one, two, three};
  for (size_t i = 0; i < 4; ++i) {
    fTile(i)->fDraw();
    const std::vector<ZAN::ZS_VERTEX> quads = fDrawnQuads();
    EXPECT_EQ(fFramesOfSize(quads, 28, 28), expected[i]) << "tile " << i;
    // tile.png holds three frames of 180 in 540. Tile 3 is the last open one before the lock, so
    // it alone shows the newest frame at 1/3.
    EXPECT_EQ(fFramesOfSize(quads, 180, 150), std::vector<float>{i == 3 ? 1.0f / 3 : 0.0f}) << "tile " << i;
  }
  fTile(4)->fDraw();
  const std::vector<ZAN::ZS_VERTEX> locked = fDrawnQuads();
  EXPECT_EQ(fFramesOfSize(locked, 180, 150), (std::vector<float>{0.0f, 2.0f / 3}));
  // Two quads of four vertices: the background and the lock frame at 2/3.
  EXPECT_EQ(locked.size(), 8u) << "no number, no stars";
}

TEST_F(LevelBrowser, AClickOnAnOpenTileStartsTheFadeALockedOneNothing) {
  fStart();
  fAddPlayer("10..");
  fOpen("Levels");
  fShow(0);
  // The clicks that must do nothing come first, since the fade stays open after the one that
  // works.
  fClickTile(2);
  EXPECT_FALSE(fIsOpen("Fade_Transition"));
  fClickTile(1, 2);
  EXPECT_FALSE(fIsOpen("Fade_Transition")) << "only the primary button clicks a tile";
  fClickTile(1);
  EXPECT_TRUE(fIsOpen("Fade_Transition"));
  EXPECT_EQ(fLevels()->fGetGrid()->fGetChosenLevel(), 1);
}

TEST_F(LevelBrowser, WithoutHeartsAnyTileAsksForTheShopAndNoClosesTheQuestion) {
  fStart();
  fAddPlayer("1...", "..........", 0, 0);
  fOpen("Levels");
  fShow(0);
  // Tile 0 is open and tile 2 locked: the missing hearts are asked about before the lock matters.
  // The question is modal, so each round has to close it before the next click.
  for (size_t tile : {0u, 2u}) {
    fClickTile(tile);
    fStep(2);
    auto* question = dynamic_cast<ZAN::G_WINDOW_CONFIRM*>(fWindows().fFindOpenWindow("Confirm_NoHealth"));
    ASSERT_TRUE(question) << tile;
    EXPECT_FALSE(fIsOpen("Fade_Transition"));
    question->fOnAnswer(ZAN::G_WINDOW_CONFIRM::NO);
    fStep(2);
    EXPECT_FALSE(fIsOpen("Confirm_NoHealth"));
    EXPECT_FALSE(fIsOpen("Shop"));
  }
  fClickTile(0);
  fStep(2);
  dynamic_cast<ZAN::G_WINDOW_CONFIRM*>(fWindows().fFindOpenWindow("Confirm_NoHealth"))
      ->fOnAnswer(ZAN::G_WINDOW_CONFIRM::YES);
  fStep(2);
  EXPECT_TRUE(fIsOpen("Shop"));
}

// The pack comes from the template here. With nobody playing, not even the question about hearts
// appears.
TEST_F(LevelBrowser, WithoutACurrentPlayerATileDoesNothing) {
  fStart();
  fOpen("Levels");
  fLevels()->fShowPack(fGame().fGetDefaultPlayer().fFindPack(0));
  fClickTile(0);
  fStep(2);
  EXPECT_FALSE(fIsOpen("Fade_Transition"));
  EXPECT_FALSE(fIsOpen("Confirm_NoHealth"));
}

}  // namespace
}  // namespace game::test
