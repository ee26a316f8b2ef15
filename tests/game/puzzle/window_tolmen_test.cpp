/*
 * Checks when the totals window takes up changed values: the stars in label 1 at an opening, the
 * balance in label 2 also once a second while it stays open.
 */
#include <gtest/gtest.h>

#include <string>

#include "engine/gui/gui_labels.h"
#include "engine/windows/window_manager.h"
#include "game/app/game_player.h"
#include "game/app/game_services.h"
#include "game/app/level_progress.h"
#include "game/app/pack_progress.h"
#include "game/puzzle/level_windows_fixture.h"
#include "game/puzzle/window_tolmen.h"

// The totals window of the shipped data with a fixed frame time.
namespace game::test {
namespace {

class TolmenWindow : public GG_LEVEL_WINDOWS_TEST {
 protected:
  std::wstring fLabel(int id) {
    auto* label = dynamic_cast<ZAN::ZC_GUI_WLABEL*>(totals->fGetGui()->fFindById(id));
    return label ? label->fGetText() : L"(none)";
  }
  GG_WINDOW_TOLMEN* totals = nullptr;
};

TEST_F(TolmenWindow, StarsAtOpenAndTheUnsignedBalanceOnceASecond) {
  // Has to come before any fLabel call, which goes through this pointer without a check.
  totals = dynamic_cast<GG_WINDOW_TOLMEN*>(fGetWindowManager()->fFindWindow("Tolma"));
  ASSERT_NE(totals, nullptr);
  fStartLevel(0, 0);
  player->fFindLevel(0, 0)->fRaiseStars(2);
  // Above 2147483647, the largest signed 32-bit value, so a balance printed as signed would come
  // out negative.
  player->fGetStatistics().score = 3000000000u;
  fGetWindowManager()->fOpenWindow("Tolma", true);
  fFrame(0.25f);  // the open ends
  EXPECT_EQ(fLabel(1), L"2");
  EXPECT_EQ(fLabel(2), L"3000000000");

  player->fFindLevel(0, 0)->fRaiseStars(3);
  player->fGetStatistics().score = 12;
  // Three frames make 0.75 s and keep the old balance; the fourth completes the second.
  for (int frame = 1; frame <= 3; ++frame) {
    fFrame(0.25f);
    EXPECT_EQ(fLabel(2), L"3000000000") << frame;
  }
  fFrame(0.25f);
  EXPECT_EQ(fLabel(2), L"12");
  EXPECT_EQ(fLabel(1), L"2");  // the stars wait for the next opening
}

}  // namespace
}  // namespace game::test
