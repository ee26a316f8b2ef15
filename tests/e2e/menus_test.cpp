#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "support/close_request.h"
#include "support/image.h"
#include "support/program.h"
#include "support/start_folder.h"
#include "support/wait.h"
#include "support/window_driver.h"
#include "support/x_server.h"

// The menus of the real game under a private X server, driven as a player
// drives them from the title's Play: the packs, buying a pack, a pack's
// levels and their pages, the trophies and how to play. Points are logical
// pixels read from the menus' window and grid files.
namespace ZAN::test {
namespace {

namespace fs = std::filesystem;

const char* const kBuiltTree = NONOGRAM_BINARY_DIR "/game/Resources";
const char* const kCaption = "Nonogram";
const char* const kSaveFolder = "/user/Gridwork Games/Nonogram/";

// A box of the logical screen: left, top, right, bottom.
struct ZS_BOX {
  int left, top, right, bottom;
};
// Colours as drawn: the menu bar, a button's face, the padlock of a closed
// pack, the ribbon of the newest pack, the newest level's tile, a page dot,
// the cream of the how-to-play card and of the questions' plate.
const uint32_t kBarColor = 0x173F47;
const uint32_t kButtonColor = 0x2A9D8F;
const uint32_t kPadlockColor = 0xE9B949;
const uint32_t kRibbonColor = 0xE76F51;
const uint32_t kNewestTileColor = 0xFBE3B0;
const uint32_t kDotColor = 0xFFFFFF;
const uint32_t kCardColor = 0xFDFBF6;
const uint32_t kPlateColor = 0xF8F4EA;
const uint32_t kBlack = 0x000000;
const ZS_BOX kBar = {0, 700, 1024, 768};
// The bar's last rows, below the note a level's tutorial may open with,
// whose border is near the bar's colour.
const ZS_BOX kBarFoot = {0, 756, 1024, 768};
const ZS_BOX kScreen = {0, 0, 1024, 768};
const ZS_BOX kPlay = {452, 460, 572, 488};
const ZS_BOX kPackOneLock = {480, 340, 544, 420};
const ZS_BOX kPackZeroRibbon = {270, 160, 370, 190};
const ZS_BOX kPlate = {400, 322, 600, 352};
const ZS_BOX kYesButton = {360, 436, 420, 452};
const ZS_BOX kOkButton = {472, 436, 552, 452};
const ZS_BOX kLevelFour = {214, 400, 354, 526};
const ZS_BOX kFirstDot = {496, 622, 512, 638};
const ZS_BOX kSecondDot = {512, 622, 528, 638};
const ZS_BOX kFirstTrophy = {160, 190, 290, 318};
const ZS_BOX kCard = {160, 160, 860, 620};
// Controls: the title's Play, the bar's buttons, the questions' answers,
// the pack tiles, the level arrows and tiles.
const int kPlayX = 512, kPlayY = 474;
const int kBarY = 726, kPacksX = 92, kTrophiesX = 260, kHowToPlayX = 428, kBackX = 932;
const int kAnswerY = 444, kYesX = 402, kNoX = 622, kOkX = 512;
const int kPackY = 380, kPackZeroX = 196, kPackOneX = 512;
const int kNextX = 988, kArrowY = 370;
const int kLevelTwoX = 512, kLevelTwoY = 277, kLevelFourX = 284, kLevelFourY = 463;

class Menus : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::copy(kBuiltTree, start.fResources(), fs::copy_options::recursive);
    start.fWrite("silent.conf", "[general]\ndrivers = null\n");
  }

  // "Ann", current, with the given balance and hearts and pack 0's levels
  // as the pattern says ('.' locked, '0'-'3' open with that many stars).
  void fSeed(const std::string& balance, const std::string& hearts, const std::string& pack0) {
    fs::create_directories(start.fPath() + kSaveFolder);
    ZC_PROGRAM seed({E2E_SEED_PLAYERS, start.fPath() + kSaveFolder, E2E_TEMPLATE_PLAYER, balance, hearts, pack0},
                    start.fPath(), {}, start.fPath() + "/seed.log");
    ASSERT_EQ(seed.fWaitForExit(kProgramBoundMs), 0) << seed.fOutput();
  }

  std::string fSaveBytes() {
    std::ifstream in(start.fPath() + kSaveFolder + "players.save", std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
  }

  // Started and at the title, its Play button drawn.
  void fStartAtTheTitle() {
    game = std::make_unique<ZC_PROGRAM>(
        std::vector<std::string>{E2E_GAME}, start.fPath(),
        std::vector<std::string>{"XDG_DATA_HOME=" + start.fPath() + "/user",
                                 "ALSOFT_CONF=" + start.fPath() + "/silent.conf"},
        start.fPath() + "/game.log");
    ASSERT_TRUE(fWaitForWindow(kCaption, window)) << game->fOutput();
    ASSERT_TRUE(fShows("menus_title.png", [&] { return fCount(kPlay, kButtonColor) > 400; })) << game->fOutput();
  }

  void fEnd() {
    ASSERT_TRUE(fSendCloseRequest(window.id));
    EXPECT_EQ(game->fWaitForExit(kWindowBoundMs), 0) << game->fOutput();
  }

  int fCount(const ZS_BOX& box, uint32_t color) const {
    const ZS_LOGICAL_SCREEN screen = ZS_LOGICAL_SCREEN::fOf(window);
    return shot.fCount(screen.fDesktopX(box.left), screen.fDesktopY(box.top), screen.fDesktopX(box.right),
                       screen.fDesktopY(box.bottom), color, 8);
  }

  // Screenshots until the condition holds; the last one is kept.
  bool fShows(const std::string& name, const std::function<bool()>& condition) {
    return fShootUntil(fScreenshotPath(name), [&](const ZS_IMAGE& image) { return shot = image, condition(); },
                       shot);
  }

  // A click as a player makes it, the pointer arriving from beside the
  // point, then screenshots until two in a row show the condition (a
  // window passing through is not taken for one at rest). A click while a window still
  // slides in is not taken, so one that changes nothing for a while is
  // made again.
  bool fClickUntil(int x, int y, const std::string& name, const std::function<bool()>& condition) {
    for (int attempt = 0; attempt < 4; ++attempt) {
      if (!fMoveTo(window, x + 4, y + 4) || !fClickAt(window, x, y)) return false;
      bool heldBefore = false;
      const auto settled = [&](const ZS_IMAGE& image) {
        shot = image;
        const bool held = condition();
        const bool twice = held && heldBefore;
        heldBefore = held;
        return twice;
      };
      if (fShootUntil(fScreenshotPath(name), settled, shot, kWindowBoundMs / 4)) return true;
    }
    return false;
  }

  // A question over the dimmed screen, with yes and no or with OK only.
  bool fAsks() { return fCount(kPlate, kPlateColor) > 2000 && fCount(kYesButton, kButtonColor) > 300; }
  bool fTells() {
    return fCount(kPlate, kPlateColor) > 2000 && fCount(kYesButton, kButtonColor) < 50 &&
           fCount(kOkButton, kButtonColor) > 300;
  }
  bool fAtRest() { return fCount(kPlate, kPlateColor) < 100 && fCount(kBar, kBarColor) > 5000; }
  bool fAtThePacks() { return fAtRest() && fCount(kPackOneLock, kPadlockColor) > 300; }
  // The dots are in place only once the window has slid in.
  bool fAtTheLevels() {
    return fAtRest() && fCount(kLevelFour, kNewestTileColor) > 3000 && fCount(kFirstDot, kDotColor) > 40;
  }

  ZC_X_SERVER server{1280, 1024};
  ZC_START_FOLDER start;
  std::unique_ptr<ZC_PROGRAM> game;
  ZS_X_WINDOW window;
  ZS_IMAGE shot;
};

// One below pack 1's price: the question, then "not enough coins" and the
// save untouched; pack 0's levels with the newest highlighted, their second
// page, a locked tile that does nothing and a level started behind the fade;
// on the way the trophies and how to play.
TEST_F(Menus, AnnBrowsesThePacksCannotBuyAndStartsALevel) {
  fSeed("249", "5", "3210");
  const std::string saved = fSaveBytes();
  fStartAtTheTitle();
  ASSERT_TRUE(fClickUntil(kPlayX, kPlayY, "menus_packs.png", [&] { return fAtThePacks(); }));
  EXPECT_GT(fCount(kPackZeroRibbon, kRibbonColor), 300) << "the newest open pack has the ribbon";
  ASSERT_TRUE(fClickUntil(kPackOneX, kPackY, "menus_buy.png", [&] { return fAsks(); }));
  ASSERT_TRUE(fClickUntil(kYesX, kAnswerY, "menus_no_money.png", [&] { return fTells(); }));
  ASSERT_TRUE(fClickUntil(kOkX, kAnswerY, "menus_packs_again.png", [&] { return fAtThePacks(); }));
  EXPECT_EQ(fSaveBytes(), saved) << "nothing was paid";

  ASSERT_TRUE(fClickUntil(kTrophiesX, kBarY, "menus_trophies.png", [&] {
    return fCount(kPackOneLock, kPadlockColor) == 0 && fCount(kSecondDot, kDotColor) < fCount(kFirstDot, kDotColor);
  }));
  ASSERT_TRUE(fClickUntil(kNextX, kArrowY - 8, "menus_trophies_page_2.png",
                          [&] { return fCount(kSecondDot, kDotColor) > fCount(kFirstDot, kDotColor); }));
  ASSERT_TRUE(fClickUntil(kHowToPlayX, kBarY, "menus_how_to_play.png", [&] { return fCount(kCard, kCardColor) > 100000; }));
  ASSERT_TRUE(fClickUntil(kPacksX, kBarY, "menus_packs_from_bar.png", [&] { return fAtThePacks(); }));

  ASSERT_TRUE(fClickUntil(kPackZeroX, kPackY, "menus_levels.png", [&] { return fAtTheLevels(); }));
  EXPECT_GT(fCount(kFirstDot, kDotColor), fCount(kSecondDot, kDotColor)) << "the first page";
  ASSERT_TRUE(fClickUntil(kNextX, kArrowY, "menus_levels_page_2.png", [&] {
    return fCount(kLevelFour, kNewestTileColor) == 0 && fCount(kSecondDot, kDotColor) > fCount(kFirstDot, kDotColor);
  }));
  ASSERT_TRUE(fMoveTo(window, kLevelFourX + 4, kLevelFourY + 4) && fClickAt(window, kLevelFourX, kLevelFourY));
  ASSERT_TRUE(fShows("menus_locked_level.png", [&] { return fCount(kBar, kBarColor) > 5000; }));
  ASSERT_TRUE(fClickUntil(1024 - kNextX, kArrowY, "menus_levels_back.png", [&] { return fAtTheLevels(); }));
  // The menus gone and the fade opened and closed again over the level.
  ASSERT_TRUE(fClickUntil(kLevelTwoX, kLevelTwoY, "menus_level_started.png",
                          [&] { return fCount(kBarFoot, kBarColor) == 0 && fCount(kScreen, kBlack) == 0; }));
  fEnd();
}

// A balance at the price buys pack 1; it is still open after a restart.
TEST_F(Menus, ABalanceAtThePriceBuysThePackForGood) {
  fSeed("250", "5", "0");
  fStartAtTheTitle();
  ASSERT_TRUE(fClickUntil(kPlayX, kPlayY, "menus_rich_packs.png", [&] { return fAtThePacks(); }));
  ASSERT_TRUE(fClickUntil(kPackOneX, kPackY, "menus_rich_buy.png", [&] { return fAsks(); }));
  ASSERT_TRUE(fClickUntil(kYesX, kAnswerY, "menus_rich_bought.png",
                          [&] { return fAtRest() && fCount(kPackOneLock, kPadlockColor) == 0; }));
  ASSERT_TRUE(fClickUntil(kBackX, kBarY, "menus_rich_title.png", [&] { return fCount(kPlay, kButtonColor) > 400; }));
  fEnd();
  fStartAtTheTitle();
  ASSERT_TRUE(fClickUntil(kPlayX, kPlayY, "menus_rich_restarted.png",
                          [&] { return fAtRest() && fCount(kPackOneLock, kPadlockColor) == 0; }));
  fEnd();
}

// Without hearts a level tile asks for the shop; no closes the question.
TEST_F(Menus, WithoutHeartsALevelAsksForTheShop) {
  fSeed("0", "0", "1");
  fStartAtTheTitle();
  ASSERT_TRUE(fClickUntil(kPlayX, kPlayY, "menus_heartless_packs.png", [&] { return fAtThePacks(); }));
  ASSERT_TRUE(fClickUntil(kPackZeroX, kPackY, "menus_heartless_levels.png",
                          [&] { return fAtRest() && fCount(kPackOneLock, kPadlockColor) == 0; }));
  ASSERT_TRUE(fClickUntil(kLevelTwoX - 228, kLevelTwoY, "menus_no_hearts.png", [&] { return fAsks(); }));
  ASSERT_TRUE(fClickUntil(kNoX, kAnswerY, "menus_no_hearts_closed.png", [&] { return fAtRest(); }));
  fEnd();
}

// Every level of pack 0 won: its trophy shows won in the trophy browser.
TEST_F(Menus, AWholePackShowsItsTrophyWon) {
  fSeed("0", "5", "333333333333");
  fStartAtTheTitle();
  ASSERT_TRUE(fClickUntil(kPlayX, kPlayY, "menus_solved_packs.png", [&] { return fCount(kBar, kBarColor) > 5000; }));
  ASSERT_TRUE(fClickUntil(kTrophiesX, kBarY, "menus_solved_trophies.png",
                          [&] { return fCount(kFirstTrophy, kButtonColor) > 1000; }));
  fEnd();
}

}  // namespace
}  // namespace ZAN::test
