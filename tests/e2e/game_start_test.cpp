#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "e2e/menu_screen.h"
#include "support/close_request.h"
#include "support/image.h"
#include "support/message_box.h"
#include "support/program.h"
#include "support/start_folder.h"
#include "support/wait.h"
#include "support/window_driver.h"
#include "support/x_server.h"

// The real game on a copy of its built data tree under a private X server,
// driven as a player drives it: the splashes, the title, a close request,
// and the trees that cannot start.
namespace ZAN::test {
namespace {

namespace fs = std::filesystem;

const char* const kBuiltTree = NONOGRAM_BINARY_DIR "/game/Resources";
const char* const kCaption = "Nonogram";
// The first splash's backdrop and the title logo's frame, as drawn.
const uint32_t kSplashColor = 0x10151C;
const uint32_t kLogoFrameColor = 0xE0A030;

void fWrite(const std::string& path, const std::string& text) { std::ofstream(path) << text; }

class GameStart : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::copy(kBuiltTree, start.fResources(), fs::copy_options::recursive);
    start.fWrite("user/.keep", "");
    start.fWrite("silent.conf", "[general]\ndrivers = null\n");
  }

  std::unique_ptr<ZC_PROGRAM> fStartGame() {
    return std::make_unique<ZC_PROGRAM>(
        std::vector<std::string>{E2E_GAME}, start.fPath(),
        std::vector<std::string>{"XDG_DATA_HOME=" + start.fPath() + "/user",
                                 "ALSOFT_CONF=" + start.fPath() + "/silent.conf"},
        start.fPath() + "/game.log");
  }

  // The game's window, found by its process before it has a caption.
  bool fWaitForGameWindow(const ZC_PROGRAM& game, ZS_X_WINDOW& found) {
    return fWaitUntil(
        [&] {
          std::string ids;
          fRunProgram({"xdotool", "search", "--onlyvisible", "--pid", std::to_string(game.fPid())}, &ids);
          if (ids.empty()) return false;
          std::string info;
          fRunProgram({"xwininfo", "-id", ids.substr(0, ids.find('\n'))}, &info);
          const size_t x = info.find("Absolute upper-left X:"), y = info.find("Absolute upper-left Y:");
          const size_t id = info.find("Window id: ");
          if (x == std::string::npos || y == std::string::npos || id == std::string::npos) return false;
          found.id = info.substr(id + 11, info.find(' ', id + 11) - id - 11);
          found.x = std::stoi(info.substr(x + 22));
          found.y = std::stoi(info.substr(y + 22));
          found.viewable = true;
          return true;
        },
        kWindowBoundMs, 100);
  }

  ZC_X_SERVER server{1280, 1024};
  ZC_START_FOLDER start;
};

TEST_F(GameStart, SplashesThenTheTitleThenACloseEndsWithStatusZero) {
  std::unique_ptr<ZC_PROGRAM> game = fStartGame();
  ZS_X_WINDOW window;
  ASSERT_TRUE(fWaitForGameWindow(*game, window)) << game->fOutput();
  ZS_IMAGE shot;
  const int centreX = window.x + 40, centreY = window.y + 40;
  EXPECT_TRUE(fShootUntil(fScreenshotPath("game_splash.png"),
                          [&](const ZS_IMAGE& image) { return image.fPixel(centreX, centreY) == kSplashColor; }, shot))
      << fPixelColor(shot, centreX, centreY);
  ASSERT_TRUE(fWaitForWindow(kCaption, window)) << game->fOutput();
  // The logo's frame, left of its middle, once the top window has slid in.
  const int frameX = window.x + 200, frameY = window.y + 200;
  EXPECT_TRUE(fShootUntil(fScreenshotPath("game_title.png"),
                          [&](const ZS_IMAGE& image) { return image.fPixel(frameX, frameY) == kLogoFrameColor; },
                          shot))
      << fPixelColor(shot, frameX, frameY);
  ASSERT_TRUE(fSendCloseRequest(window.id));
  EXPECT_EQ(game->fWaitForExit(kWindowBoundMs), 0) << game->fOutput();
  EXPECT_TRUE(fs::exists(start.fPath() + "/user/Gridwork Games/Nonogram/players.save"));
  EXPECT_TRUE(fs::exists(start.fPath() + "/user/Gridwork Games/Nonogram/game.xml"));
}

TEST_F(GameStart, ACloseDuringTheSplashEndsWithStatusZeroAndSavesNothing) {
  std::unique_ptr<ZC_PROGRAM> game = fStartGame();
  ZS_X_WINDOW window;
  ASSERT_TRUE(fWaitForGameWindow(*game, window)) << game->fOutput();
  ASSERT_TRUE(fSendCloseRequest(window.id));
  EXPECT_EQ(game->fWaitForExit(kWindowBoundMs), 0) << game->fOutput();
  EXPECT_FALSE(fs::exists(start.fPath() + "/user/Gridwork Games/Nonogram/players.save"));
}

// The title's parts, in logical pixels: the greeting, the change line
// under it, and the buttons and the exit question's answers.
const uint32_t kGreetingColor = 0xFDFBF6;
const uint32_t kChangeLineColor = 0x8FA0B4;
const uint32_t kHighlightColor = 0xE0A030;
const ZS_LOGICAL_BOX kGreetingBox = {430, 322, 594, 358};
const ZS_LOGICAL_BOX kChangeLineBox = {390, 372, 634, 402};
// The part of the greeting that only a name fills: right of "Hello!".
const ZS_LOGICAL_BOX kNamedGreetingBox = {600, 322, 720, 358};
const int kQuitX = 512, kQuitY = 614;
const int kEntryX = 512, kEntryY = 356;
const int kOkX = 402, kOkY = 464;
// The menus' backdrop, between two of its cells.
const uint32_t kMenuBackdropColor = 0x172030;
const int kBackdropX = 1, kBackdropY = 1;

class GameStartTitle : public GameStart {
 protected:
  // Started, and the title at rest: the greeting and the change line drawn.
  void fStartAtTheTitle(const std::string& screenshot) {
    game = fStartGame();
    ASSERT_TRUE(fWaitForWindow(kCaption, window)) << game->fOutput();
    ASSERT_TRUE(fShootUntil(fScreenshotPath(screenshot),
                            [&](const ZS_IMAGE& image) {
                              return fCountIn(image, window, kGreetingBox, kGreetingColor) > 40 &&
                                     fCountIn(image, window, kChangeLineBox, kChangeLineColor) > 40;
                            },
                            shot))
        << game->fOutput();
    EXPECT_EQ(fCountIn(shot, window, kChangeLineBox, kHighlightColor), 0);
  }

  // A box over the title hides the change line, or dims it.
  bool fIsCovered(const ZS_IMAGE& image) const {
    return fCountIn(image, window, kChangeLineBox, kChangeLineColor) == 0;
  }

  std::unique_ptr<ZC_PROGRAM> game;
  ZS_X_WINDOW window;
  ZS_IMAGE shot;  // the title at rest
};

// Under the pointer the change line takes the highlight colour.
TEST_F(GameStartTitle, ThePointerLightsTheChangeLine) {
  fStartAtTheTitle("game_title_greeting.png");
  ASSERT_TRUE(fMoveTo(window, 300, 300));
  ASSERT_TRUE(fMoveTo(window, 512, 388));
  EXPECT_TRUE(fShootUntil(fScreenshotPath("game_title_hover.png"),
                          [&](const ZS_IMAGE& image) {
                            return fCountIn(image, window, kChangeLineBox, kHighlightColor) > 40 &&
                                   fCountIn(image, window, kChangeLineBox, kChangeLineColor) == 0;
                          },
                          shot));
  ASSERT_TRUE(fSendCloseRequest(window.id));
  EXPECT_EQ(game->fWaitForExit(kWindowBoundMs), 0) << game->fOutput();
}

// A click as a player makes it: the pointer comes from beside the point,
// so the control under it sees it arrive.
bool fClickFresh(const ZS_X_WINDOW& window, int x, int y) { return fMoveTo(window, x + 4, y + 4) && fClickAt(window, x, y); }

// Quit asks first: no goes back to the title, yes ends the game. A click
// while the question still slides in is not taken, so each answer is
// clicked until it has been.
TEST_F(GameStartTitle, QuitAsksThenYesEndsWithStatusZero) {
  fStartAtTheTitle("game_title.png");
  const auto questionShown = [&](const ZS_IMAGE& image) { return fIsCovered(image); };
  ASSERT_TRUE(fClickAt(window, kQuitX, kQuitY));
  ASSERT_TRUE(fShootUntil(fScreenshotPath("game_title_quit.png"), questionShown, shot));
  EXPECT_TRUE(fWaitUntil(
      [&] { return fClickFresh(window, kNoX, kAnswerY) && fGrabScreen(shot) && !questionShown(shot); },
      kWindowBoundMs, 300));
  EXPECT_EQ(game->fWaitForExit(0), -1);
  ASSERT_TRUE(fWaitUntil(
      [&] { return fClickFresh(window, kQuitX, kQuitY) && fGrabScreen(shot) && questionShown(shot); }, kWindowBoundMs,
      300));
  int status = -1;
  EXPECT_TRUE(fWaitUntil(
      [&] { return fClickFresh(window, kYesX, kAnswerY) && (status = game->fWaitForExit(300)) != -1; },
      kWindowBoundMs, 0));
  EXPECT_EQ(status, 0) << game->fOutput();
}

// The first play asks for a name; OK makes that profile, saves it and
// fades to the menus; the next start greets the player by name.
TEST_F(GameStartTitle, PlayMakesTheNamedProfileAndTheNextStartGreetsIt) {
  fStartAtTheTitle("game_title_first.png");
  EXPECT_EQ(fCountIn(shot, window, kNamedGreetingBox, kGreetingColor), 0);
  ZS_IMAGE now;
  ASSERT_TRUE(fWaitUntil(
      [&] { return fClickFresh(window, kPlayX, kPlayY) && fGrabScreen(now) && fIsCovered(now); },
      kWindowBoundMs, 300));
  // The entry takes the keys once the box rests and OK once a name is in
  // it; a click elsewhere takes the keys from it, so each round clicks it
  // first and clears what an earlier round typed.
  const std::vector<std::string> typing = {"BackSpace", "BackSpace", "BackSpace", "BackSpace", "BackSpace",
                                           "BackSpace", "BackSpace", "BackSpace", "shift+a", "n", "n", "a"};
  ASSERT_TRUE(fWaitUntil(
      [&] {
        fClickFresh(window, kEntryX, kEntryY);
        fPressKeys(window, typing);
        // The fade to the menus takes a while: a round made before it ends
        // would click the packs screen.
        return fClickFresh(window, kOkX, kOkY) &&
               fWaitUntil([&] { return fGrabScreen(now) &&
                                       fLogicalPixel(now, window, kBackdropX, kBackdropY) == kMenuBackdropColor; },
                          kWindowBoundMs / 6, 100);
      },
      kWindowBoundMs, 500));
  fScreenshot(fScreenshotPath("game_after_play.png"), now);
  ASSERT_TRUE(fSendCloseRequest(window.id));
  EXPECT_EQ(game->fWaitForExit(kWindowBoundMs), 0) << game->fOutput();
  std::ifstream save(start.fPath() + "/user/Gridwork Games/Nonogram/players.save", std::ios::binary);
  const std::string bytes{std::istreambuf_iterator<char>(save), {}};
  // The name as the save holds it: its length, then its letters.
  EXPECT_NE(bytes.find(std::string("\x04\0\0\0Anna", 8)), std::string::npos);

  fStartAtTheTitle("game_title_named.png");
  EXPECT_GT(fCountIn(shot, window, kNamedGreetingBox, kGreetingColor), 20);
  ASSERT_TRUE(fSendCloseRequest(window.id));
  EXPECT_EQ(game->fWaitForExit(kWindowBoundMs), 0) << game->fOutput();
}

// A tree the game cannot start from: the "Error" box names the file, the
// same line is on standard error, the status is 1 and nothing is written.
struct BrokenTree {
  const char* name;
  void (*breakTree)(const ZC_START_FOLDER& start);
  const char* named;  // the file the box names
};

// Test names are read before the run and again in it: they hold the case's
// name, never its addresses.
void PrintTo(const BrokenTree& value, std::ostream* out) { *out << value.name; }

class GameStartBroken : public GameStart, public testing::WithParamInterface<BrokenTree> {};

TEST_P(GameStartBroken, ShowsTheErrorBoxAndEndsWithStatusOne) {
  GetParam().breakTree(start);
  std::unique_ptr<ZC_PROGRAM> game = fStartGame();
  ASSERT_TRUE(fDismissMessageBox("Error")) << game->fOutput();
  EXPECT_EQ(game->fWaitForExit(kWindowBoundMs), 1) << game->fOutput();
  const std::string output = game->fOutput();
  EXPECT_NE(output.find("Cannot start: "), std::string::npos) << output;
  EXPECT_NE(output.find(GetParam().named), std::string::npos) << output;
  EXPECT_FALSE(fs::exists(start.fPath() + "/user/Gridwork Games/Nonogram/players.save"));
  EXPECT_FALSE(fs::exists(start.fPath() + "/user/Gridwork Games/Nonogram/game.xml"));
}

INSTANTIATE_TEST_SUITE_P(
    Trees, GameStartBroken,
    testing::Values(
        BrokenTree{"NoGameFile", [](const ZC_START_FOLDER& s) { fs::remove(s.fResources() + "/game.xml"); },
                   "game.xml"},
        BrokenTree{"NoLanguage",
                   [](const ZC_START_FOLDER& s) {
                     fWrite(s.fResources() + "/game.xml",
                            "<game><company value=\"Gridwork Games\"/><product value=\"Nonogram\"/>"
                            "<edition value=\"full\"/></game>");
                   },
                   "no \"lang\""},
        BrokenTree{"MalformedLetterboxFile",
                   [](const ZC_START_FOLDER& s) { fWrite(s.fResources() + "/data/data.xml", "<data><ear>"); },
                   "data data.xml"},
        BrokenTree{"NoLanguageGroup", [](const ZC_START_FOLDER& s) { fs::remove_all(s.fResources() + "/data/en"); },
                   "data/en"},
        BrokenTree{"NoEditions",
                   [](const ZC_START_FOLDER& s) { ASSERT_TRUE(fRepackGroup(s, "data/share/main/other", "editions.xml")); },
                   "editions.xml"},
        BrokenTree{"NoFontGroup",
                   [](const ZC_START_FOLDER& s) { fs::remove_all(s.fResources() + "/data/share/font"); },
                   "fonts.xml"}),
    [](const testing::TestParamInfo<BrokenTree>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ZAN::test
