/*
 * Finds the level's windows by name in the running window manager and checks their classes, the
 * texts of their labels and how the finish window cuts its star image. The class and label checks
 * need only the started game. The star check also starts a level, then fills and opens the finish
 * window and runs a frame before it looks at a star.
 */
#include <gtest/gtest.h>

#include "engine/gui/gui_labels.h"
#include "engine/render/texture.h"
#include "engine/windows/window_confirm.h"
#include "engine/windows/window_manager.h"
#include "engine/windows/window_simple.h"
#include "game/app/game_services.h"
#include "game/puzzle/level_windows_fixture.h"
#include "game/puzzle/window_finish.h"
#include "game/puzzle/window_game_menu.h"
#include "game/puzzle/window_health.h"
#include "game/puzzle/window_tolmen.h"

// The built window files of the level's windows, as the factory made them
// from the data tree.
namespace game::test {
namespace {

// A window that is not found fails the cast as well, so a missing file and a wrong class both give
// false.
template <class WINDOW>
bool fIs(const char* name) {
  return dynamic_cast<WINDOW*>(fGetWindowManager()->fFindWindow(name)) != nullptr;
}

class LevelWindowFiles : public GG_LEVEL_WINDOWS_TEST {};

TEST_F(LevelWindowFiles, EachFileMakesItsClass) {
  EXPECT_TRUE(fIs<GG_WINDOW_FINISH>("GP_Finish"));
  EXPECT_TRUE(fIs<GG_WINDOW_GAME_MENU>("GP_Menu"));
  EXPECT_TRUE(fIs<GG_WINDOW_HEALTH>("Heart"));
  EXPECT_TRUE(fIs<GG_WINDOW_TOLMEN>("Tolma"));
  EXPECT_TRUE(fIs<ZAN::G_WINDOW_SIMPLE>("FeedBack_Heart"));
  for (const char* name : {"Confirm_Restart_In_Finish", "Confirm_Restart_Level", "Confirm_Close_Lvl"}) {
    EXPECT_TRUE(fIs<ZAN::G_WINDOW_CONFIRM>(name)) << name;
  }
}

// A key missing from the string table would show its stand-in text.
TEST_F(LevelWindowFiles, EveryLabelFoundItsKey) {
  for (const char* name : {"GP_Finish", "GP_Menu", "Heart", "Tolma", "FeedBack_Heart", "Confirm_Restart_In_Finish",
                           "Confirm_Restart_Level", "Confirm_Close_Lvl"}) {
    const ZAN::G_WINDOW* window = fGetWindowManager()->fFindWindow(name);
    ASSERT_NE(window, nullptr) << name;
    // Ids are probed one by one, and an id that gives no label is passed over. A label with an id
    // of 200 or more would not be looked at.
    for (int id = 1; id < 200; ++id) {
      const auto* label = dynamic_cast<const ZAN::ZC_GUI_WLABEL*>(window->fGetGui()->fFindById(id));
      if (label) {
        EXPECT_EQ(label->fGetText().find(L"etwas"), std::wstring::npos) << name << " " << id;
      }
    }
  }
}

TEST_F(LevelWindowFiles, TheFinishStarImageDividesIntoTwoCells) {
  fStartLevel(0, 0);
  fSettleFade();
  auto* finish = dynamic_cast<GG_WINDOW_FINISH*>(fGetWindowManager()->fFindWindow("GP_Finish"));
  ASSERT_NE(finish, nullptr);
  finish->fFill(GG_LEVEL_RESULT{});
  fGetWindowManager()->fOpenWindow("GP_Finish", true);
  fFrame(kFrame);
  // Even an empty result must show a star, and front() needs one.
  ASSERT_FALSE(finish->fGetShownStars().empty());
  const ZAN::G_SPRITE& star = *finish->fGetShownStars().front();
  ASSERT_TRUE(star.fHasTexture());
  // An odd width would lose a pixel in the integer half below: 65 would give cells of 32.
  EXPECT_EQ(star.fGetTexture()->size.x % 2, 0);
  EXPECT_EQ(star.fGetWidth(), static_cast<float>(star.fGetTexture()->size.x / 2));
  EXPECT_EQ(star.fGetHeight(), static_cast<float>(star.fGetTexture()->size.y));
}

}  // namespace
}  // namespace game::test
