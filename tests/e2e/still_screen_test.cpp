#include <gtest/gtest.h>

#include <string>

#include "e2e/game_driver.h"
#include "support/program.h"
#include "support/window_driver.h"

// The real game resting on its title does not draw the same frame again,
// yet what the player sees stays right: the title comes back whole when
// its window is hidden and shown again, and the game's own cursor follows
// the pointer over the still screen at once.
namespace ZAN::test {
namespace {

// Where the pointer rests and where it goes: plain stretches of the title,
// away from its buttons.
constexpr int kRestX = 60, kRestY = 80;
const ZS_LOGICAL_BOX kCursorSpot = {160, 560, 220, 620};

using StillScreen = ZC_GAME_DRIVER_TEST;

// The same pixels in the box of two shots of the window.
bool fSameIn(const ZS_IMAGE& one, const ZS_IMAGE& other, const ZS_X_WINDOW& window, const ZS_LOGICAL_BOX& box) {
  for (int y = box.top; y < box.bottom; ++y) {
    for (int x = box.left; x < box.right; ++x) {
      if (fLogicalPixel(one, window, x, y) != fLogicalPixel(other, window, x, y)) return false;
    }
  }
  return true;
}

TEST_F(StillScreen, TheTitleIsWholeAfterItsWindowIsShownAgainAndTheCursorMovesOverIt) {
  fSeed("10", "5", "0");
  fStartAtTheTitle();
  // The title at rest, the game's cursor on it where the pointer rests.
  ASSERT_TRUE(fMoveTo(window, kRestX, kRestY));
  ZS_IMAGE title;
  ASSERT_TRUE(fShows("still_title.png", [&] {
    const bool same = fSameIn(shot, title, window, kScreen);
    title = shot;
    return same;
  })) << "two shots in a row the same";

  // Hidden and shown again: X has dropped what the window showed.
  ASSERT_EQ(fRunProgram({"xdotool", "windowunmap", "--sync", window.id}), 0);
  ASSERT_EQ(fRunProgram({"xdotool", "windowmap", "--sync", window.id}), 0);
  EXPECT_TRUE(fShows("still_title_shown_again.png", [&] { return fSameIn(shot, title, window, kScreen); }))
      << "the title as before, drawn again";

  // The cursor moves over the still title and back.
  ASSERT_TRUE(fMoveTo(window, kCursorSpot.left + 8, kCursorSpot.top + 8));
  EXPECT_TRUE(fShows("still_title_cursor.png", [&] { return !fSameIn(shot, title, window, kCursorSpot); }))
      << "the game's cursor drawn where the pointer is";
  ASSERT_TRUE(fMoveTo(window, kRestX, kRestY));
  EXPECT_TRUE(fShows("still_title_cursor_back.png", [&] { return fSameIn(shot, title, window, kScreen); }));
  fEnd();
}

}  // namespace
}  // namespace ZAN::test
