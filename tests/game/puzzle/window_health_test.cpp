/*
 * Checks which texts the hearts window shows for a given record, how soon an open window takes up
 * a changed one, and the notice raised by a click. Tests that need a certain state select a
 * player, load a record into it with fSetHearts, and then let fShowHearts or passing frames bring
 * it into labels 1 and 2.
 */
#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <string>

#include "engine/gui/gui_labels.h"
#include "engine/windows/window_manager.h"
#include "game/app/game.h"
#include "game/app/game_player.h"
#include "game/app/game_services.h"
#include "game/app/player_list.h"
#include "game/puzzle/level_windows_fixture.h"
#include "game/puzzle/window_health.h"

// The hearts window of the shipped data with a fixed frame time.
namespace game::test {
namespace {

class HealthWindow : public GG_LEVEL_WINDOWS_TEST {
 protected:
  void SetUp() override {
    GG_LEVEL_WINDOWS_TEST::SetUp();
    hearts = dynamic_cast<GG_WINDOW_HEALTH*>(fGetWindowManager()->fFindWindow("Heart"));
    ASSERT_NE(hearts, nullptr);
  }
  // Also repoints the fixture's player, through which fSetHearts writes, so it has to run before
  // fSetHearts for the window to show the loaded record.
  void fSelectTester() {
    player = fGetGGame()->fCreatePlayer(L"tester");
    ASSERT_NE(player, nullptr);
    fGetGGame()->fSelectPlayer(player);
  }
  // The record as it would be read back: so many hearts, so long to wait.
  void fSetHearts(int count, double countdown) {
    pugi::xml_document document;
    pugi::xml_node element = document.append_child("hearts");
    // The flag follows the countdown: 600.0 sets it and 0.0 clears it.
    element.append_attribute("increment") = countdown > 0;
    element.append_attribute("count") = count;
    element.append_attribute("countdown") = countdown;
    element.append_attribute("time_refill_heart") = 600;
    player->fGetHearts().fLoadXml(element);
  }
  std::wstring fLabel(int id) {
    auto* label = dynamic_cast<ZAN::ZC_GUI_WLABEL*>(hearts->fGetGui()->fFindById(id));
    return label ? label->fGetText() : L"(none)";
  }

  GG_WINDOW_HEALTH* hearts = nullptr;
};

TEST_F(HealthWindow, TheCountAndTheTimeToTheNextHeartOrFull) {
  EXPECT_EQ(hearts->fGetFullText(), L"Full");
  fSelectTester();
  struct {
    int count;
    double countdown;
    // Part seconds are dropped, so 61.5 reads 01:01; five hearts with no time left show the word
    // instead of a clock.
    const wchar_t* shown;
  } const cases[] = {{0, 600.0, L"10:00"}, {2, 61.5, L"01:01"}, {5, 0.0, L"Full"}};
  for (const auto& c : cases) {
    fSetHearts(c.count, c.countdown);
    hearts->fShowHearts();
    EXPECT_EQ(fLabel(1), std::to_wstring(c.count));
    EXPECT_EQ(fLabel(2), c.shown);
  }
}

TEST_F(HealthWindow, WithoutAPlayerTheLabelsStayAsTheFileHasThem) {
  fGetGGame()->fSelectPlayer(nullptr);
  ASSERT_EQ(fGetPlayerList()->fGetCurrentPlayer(), nullptr);
  const std::wstring count = fLabel(1), countdown = fLabel(2);
  hearts->fShowHearts();
  EXPECT_EQ(fLabel(1), count);
  EXPECT_EQ(fLabel(2), countdown);
}

TEST_F(HealthWindow, AnOpenWindowRefreshesOnceASecond) {
  fSelectTester();
  fSetHearts(1, 0.0);
  fGetWindowManager()->fOpenWindow("Heart", true);
  fFrame(0.25f);
  EXPECT_EQ(fLabel(1), L"1");
  fSetHearts(3, 0.0);
  // The first frame showed the old count. Three more of 0.25 s make 0.75 s and must not change it;
  // the fourth completes the second and brings in the 3.
  for (int frame = 1; frame <= 3; ++frame) {
    fFrame(0.25f);
    EXPECT_EQ(fLabel(1), L"1") << frame;
  }
  fFrame(0.25f);
  EXPECT_EQ(fLabel(1), L"3");
}

TEST_F(HealthWindow, AClickFlashesTheNoticeWhichClosesOnceOpen) {
  fGetWindowManager()->fOpenWindow("Heart", true);
  hearts->fOnCommand(1);
  EXPECT_TRUE(fOpen(GG_WINDOW_HEALTH::FEEDBACK));
  // The limit of 100 frames makes a notice that stays open fail the check below instead of hanging
  // the test.
  for (int i = 0; i < 100 && fOpen(GG_WINDOW_HEALTH::FEEDBACK); ++i) fFrame(kFrame);
  EXPECT_FALSE(fOpen(GG_WINDOW_HEALTH::FEEDBACK));
  // It can be flashed again.
  hearts->fOnCommand(1);
  EXPECT_TRUE(fOpen(GG_WINDOW_HEALTH::FEEDBACK));
}

}  // namespace
}  // namespace game::test
