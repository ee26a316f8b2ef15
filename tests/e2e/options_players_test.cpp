#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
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

// The real game under a private X server, driven from its title: the
// players' window makes, refuses, deletes and chooses profiles, which come
// back at the next start. Points are the window files' positions on the
// logical screen.
namespace ZAN::test {
namespace {

namespace fs = std::filesystem;

const char* const kBuiltTree = NONOGRAM_BINARY_DIR "/game/Resources";
const char* const kCaption = "Nonogram";
// How long a window takes at most to answer a click, on a loaded machine.
const int kAnswerBoundMs = 3000;

// The title: its options button's face shows it at rest; the change line.
const uint32_t kButtonFaceColor = 0x2A9D8F;
const int kTitleButtonX = 470, kTitleButtonY = 544;
const int kChangeLineX = 512, kChangeLineY = 388;
// The name entry and its error line.
const int kEntryX = 512, kEntryY = 356;
const int kEntryOkX = 402, kEntryCancelX = 622, kEntryButtonY = 464;
const uint32_t kErrorColor = 0xC0392B;
// OK stays grey while the entry is empty: the entry rests and takes keys.
const uint32_t kDisabledFaceColor = 0xADB5BD;
const int kEntryOkFace[] = {340, 466, 372, 476};  // left of the caption, below the gloss
const int kErrorBox[] = {400, 390, 624, 412};
// The players' window: its title band, its list's rows and its buttons.
const uint32_t kPlateBandColor = 0xE8E2D4;
const int kPlateBandX = 512, kPlateBandY = 150;
const int kRowX = 412, kFirstRowY = 264, kRowHeight = 40;
const int kButtonsX = 732, kNewY = 284, kDeleteY = 354, kChooseY = 534;
// The deletion question: the dark band the name stands on, and yes.
const uint32_t kBandColor = 0x264653;
const int kBandX = 300, kBandY = 384;
const int kYesX = 402, kYesY = 474;

class PlayersWindow : public ::testing::Test {
 protected:
  void SetUp() override {
    fs::copy(kBuiltTree, start.fResources(), fs::copy_options::recursive);
    start.fWrite("user/.keep", "");
    start.fWrite("silent.conf", "[general]\ndrivers = null\n");
  }

  // Started, with the title at rest.
  void fStart() {
    game = std::make_unique<ZC_PROGRAM>(
        std::vector<std::string>{E2E_GAME}, start.fPath(),
        std::vector<std::string>{"XDG_DATA_HOME=" + start.fPath() + "/user",
                                 "ALSOFT_CONF=" + start.fPath() + "/silent.conf"},
        start.fPath() + "/game.log");
    ASSERT_TRUE(fWaitForCaption(game->fPid(), kCaption, window)) << game->fOutput();
    ASSERT_TRUE(fWaitUntil([&] { return fGrabScreen(shot) && fPixel(shot, kTitleButtonX, kTitleButtonY) == kButtonFaceColor; },
                           kWindowBoundMs, 200))
        << game->fOutput();
  }
  void fStop() {
    ASSERT_TRUE(fSendCloseRequest(window.id));
    EXPECT_EQ(game->fWaitForExit(kWindowBoundMs), 0) << game->fOutput();
  }
  uint32_t fPixel(const ZS_IMAGE& image, int x, int y) const { return fLogicalPixel(image, window, x, y); }
  int fCount(const ZS_IMAGE& image, const int (&box)[4], uint32_t color) const {
    const ZS_LOGICAL_SCREEN screen = ZS_LOGICAL_SCREEN::fOf(window);
    return image.fCount(screen.fDesktopX(box[0]), screen.fDesktopY(box[1]), screen.fDesktopX(box[2]),
                        screen.fDesktopY(box[3]), color, 8);
  }
  // A click as a player makes it, the pointer arriving from beside the
  // point, then a wait for the screen to show what it should; clicked again
  // only when it does not, as a click while a window still slides in is not
  // taken.
  bool fClickUntil(int x, int y, const std::function<bool(const ZS_IMAGE&)>& shown) {
    return fWaitUntil(
        [&] {
          return fMoveTo(window, x + 4, y + 4) && fClickAt(window, x, y) &&
                 fWaitUntil([&] { return fGrabScreen(shot) && shown(shot); }, kAnswerBoundMs, 200);
        },
        kWindowBoundMs, 0);
  }
  bool fPlateShown(const ZS_IMAGE& image) const { return fPixel(image, kPlateBandX, kPlateBandY) == kPlateBandColor; }
  bool fPlateDimmed(const ZS_IMAGE& image) const { return !fPlateShown(image); }
  // Once the empty entry rests, each key on its own, some frames apart: the
  // game reads one typed character per frame.
  void fType(const std::vector<std::string>& keys) {
    ASSERT_TRUE(fWaitUntil(
        [&] { return fGrabScreen(shot) && fCount(shot, kEntryOkFace, kDisabledFaceColor) > 30; },
        kWindowBoundMs, 200));
    fWaitUntil([] { return false; }, 300, 100);
    for (const std::string& key : keys) {
      ASSERT_TRUE(fPressKeys(window, {key}));
      fWaitUntil([] { return false; }, 250, 50);
    }
  }
  // The name typed into the open entry, then OK until the players' window
  // shows again.
  void fEnterName(const std::vector<std::string>& keys) {
    fType(keys);
    ASSERT_TRUE(fClickUntil(kEntryOkX, kEntryButtonY, [&](const ZS_IMAGE& image) { return fPlateShown(image); }));
  }
  void fNew() {
    ASSERT_TRUE(fClickUntil(kButtonsX, kNewY, [&](const ZS_IMAGE& image) { return fPlateDimmed(image); }));
  }
  std::string fSave() const {
    std::ifstream in(start.fPath() + "/user/Gridwork Games/Nonogram/players.save", std::ios::binary);
    return {std::istreambuf_iterator<char>(in), {}};
  }
  static std::string fSaved(const std::string& name) {
    const char length[] = {static_cast<char>(name.size()), 0, 0, 0};
    return std::string(length, 4) + name;
  }

  ZC_X_SERVER server{1280, 1024};
  ZC_START_FOLDER start;
  std::unique_ptr<ZC_PROGRAM> game;
  ZS_X_WINDOW window;
  ZS_IMAGE shot;
};

TEST_F(PlayersWindow, ProfilesAreMadeRefusedDeletedAndChosenAndComeBack) {
  fStart();
  // Without a profile the change line asks for the first name, then the
  // players' window opens.
  ASSERT_TRUE(fClickUntil(kChangeLineX, kChangeLineY, [&](const ZS_IMAGE& image) {
    return fPixel(image, kTitleButtonX, kTitleButtonY) != kButtonFaceColor;
  }));
  fEnterName({"shift+a", "n", "n"});

  // The same name again: OK stays grey and the error line shows.
  fNew();
  fType({"shift+a", "n", "n"});
  EXPECT_TRUE(fWaitUntil([&] { return fGrabScreen(shot) && fCount(shot, kErrorBox, kErrorColor) > 20; },
                         kAnswerBoundMs, 200));
  fScreenshot(fScreenshotPath("players_name_taken.png"), shot);
  ASSERT_TRUE(fClickUntil(kEntryCancelX, kEntryButtonY, [&](const ZS_IMAGE& image) { return fPlateShown(image); }));

  // "Bob Smith!" loses its space and its mark.
  fNew();
  fEnterName({"shift+b", "o", "b", "space", "shift+s", "m", "i", "t", "h", "shift+1"});
  fNew();
  fEnterName({"shift+z", "o", "e"});
  fScreenshot(fScreenshotPath("players_three.png"), shot);

  // BobSmith, the second row, is deleted after the question naming it.
  ASSERT_TRUE(fMoveTo(window, kRowX, kFirstRowY + kRowHeight) && fClickAt(window, kRowX, kFirstRowY + kRowHeight));
  ASSERT_TRUE(fClickUntil(kButtonsX, kDeleteY, [&](const ZS_IMAGE& image) {
    return fPixel(image, kBandX, kBandY) == kBandColor;
  }));
  fWaitUntil([] { return false; }, 600, 100);
  fScreenshot(fScreenshotPath("players_delete_question.png"), shot);
  ASSERT_TRUE(fClickUntil(kYesX, kYesY, [&](const ZS_IMAGE& image) { return fPlateShown(image); }));

  // Zoe, now the second row, is chosen.
  ASSERT_TRUE(fMoveTo(window, kRowX, kFirstRowY + kRowHeight) && fClickAt(window, kRowX, kFirstRowY + kRowHeight));
  ASSERT_TRUE(fClickUntil(kButtonsX, kChooseY, [&](const ZS_IMAGE& image) { return fPlateDimmed(image); }));
  fScreenshot(fScreenshotPath("players_chosen.png"), shot);
  fStop();

  const std::string save = fSave();
  EXPECT_EQ(save.substr(0, 1 + 4 + 3), std::string("\x01", 1) + fSaved("Zoe")) << "Zoe is current";
  EXPECT_NE(save.find(fSaved("Ann")), std::string::npos);
  EXPECT_EQ(save.find("BobSmith"), std::string::npos);
  EXPECT_EQ(save.find("Bob Smith"), std::string::npos);
}

}  // namespace
}  // namespace ZAN::test
