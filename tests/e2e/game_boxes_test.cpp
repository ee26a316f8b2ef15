#include <gtest/gtest.h>
#include <signal.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <memory>
#include <string>
#include <vector>

#include "support/image.h"
#include "support/message_box.h"
#include "support/program.h"
#include "support/start_folder.h"
#include "support/x_server.h"

// The real game's message boxes on a screen of 1280 x 1024: a long text is
// shown whole, and the end signal of a desktop's log-out ends the game
// whatever box is up.
namespace ZAN::test {
namespace {

namespace fs = std::filesystem;

const char* const kBuiltTree = NONOGRAM_BINARY_DIR "/game/Resources";
const int kScreenWidth = 1280, kScreenHeight = 1024;
// The box's text and button label, as drawn on its dark face.
const uint32_t kBoxTextColor = 0xD1CFCD;

// A file of saved players that cannot be read, in the per-user folder
// (relative to the start folder).
void fDamageSave(const ZC_START_FOLDER& start, const std::string& userFolder) {
  start.fWrite(userFolder + "/Gridwork Games/Nonogram/players.save", std::string("\x01\x09", 2));
}

void fSetLanguage(const ZC_START_FOLDER& start, const std::string& language) {
  const std::string path = start.fResources() + "/game.xml";
  std::ifstream in(path);
  std::string text{std::istreambuf_iterator<char>(in), {}};
  const std::string english = "<lang value=\"en\"/>";
  ASSERT_NE(text.find(english), std::string::npos) << text;
  text.replace(text.find(english), english.size(), "<lang value=\"" + language + "\"/>");
  std::ofstream(path, std::ios::trunc) << text;
}

class GameBoxes : public ::testing::Test {
 protected:
  void SetUp() override {
    ASSERT_TRUE(server.fIsRunning()) << "Xvfb did not start";
    fs::copy(kBuiltTree, start.fResources(), fs::copy_options::recursive);
    start.fWrite("silent.conf", "[general]\ndrivers = null\n");
    // A backend that does not exist: OpenAL Soft finds no device at all.
    start.fWrite("no-device.conf", "[general]\ndrivers = no-such-backend\n");
  }

  std::unique_ptr<ZC_PROGRAM> fStartGame(bool withSound, const std::string& userFolder = "user") const {
    start.fWrite(userFolder + "/.keep", "");
    return std::make_unique<ZC_PROGRAM>(
        std::vector<std::string>{E2E_GAME}, start.fPath(),
        std::vector<std::string>{"XDG_DATA_HOME=" + start.fPath() + "/" + userFolder,
                                 "ALSOFT_CONF=" + start.fPath() + (withSound ? "/silent.conf" : "/no-device.conf")},
        start.fPath() + "/game.log");
  }

  ZC_X_SERVER server{kScreenWidth, kScreenHeight};
  ZC_START_FOLDER start;
};

// The bands of rows of the box that hold its text colour: its lines of text,
// then its button's label.
std::vector<std::pair<int, int>> fTextBands(const ZS_IMAGE& shot, const ZS_X_WINDOW& box) {
  std::vector<std::pair<int, int>> bands;
  for (int y = box.y; y < box.y + box.height; ++y) {
    if (shot.fCount(box.x, y, box.x + box.width, y + 1, kBoxTextColor, 8) == 0) continue;
    if (!bands.empty() && bands.back().second == y)
      bands.back().second = y + 1;
    else
      bands.emplace_back(y, y + 1);
  }
  return bands;
}

struct ZS_LANGUAGE {
  const char* language;
  const char* caption;
};

void PrintTo(const ZS_LANGUAGE& value, std::ostream* out) { *out << value.language; }

class GameBoxText : public GameBoxes, public ::testing::WithParamInterface<ZS_LANGUAGE> {};

// The box about a damaged save names where the copy is kept, with a per-user
// folder of a long path: all of it must be readable.
TEST_P(GameBoxText, TheDamagedSaveBoxIsWhollyOnTheScreen) {
  fSetLanguage(start, GetParam().language);
  ASSERT_FALSE(HasFatalFailure());
  const std::string user = "user/a folder of a rather long name/for_the_saved_players_of_one_test_of_the_boxes";
  fDamageSave(start, user);
  std::unique_ptr<ZC_PROGRAM> game = fStartGame(true, user);
  ZS_X_WINDOW box;
  ASSERT_TRUE(fWaitForWindow(GetParam().caption, box)) << game->fOutput();
  ZS_IMAGE shot;
  // Drawn once its text and button are on it.
  EXPECT_TRUE(fShootUntil(fScreenshotPath(std::string("box_damaged_save_") + GetParam().language + ".png"),
                          [&](const ZS_IMAGE& image) {
                            ZS_X_WINDOW now;
                            return fFindWindow(GetParam().caption, now) && (box = now, true) &&
                                   fTextBands(image, box).size() >= 3;
                          },
                          shot));
  EXPECT_GE(box.x, 0);
  EXPECT_GE(box.y, 0);
  EXPECT_LE(box.x + box.width, kScreenWidth);
  EXPECT_LE(box.y + box.height, kScreenHeight);
  // Lines of text and the button's label, each inside the box; the text
  // has been broken into several lines.
  const std::vector<std::pair<int, int>> bands = fTextBands(shot, box);
  EXPECT_GE(bands.size(), 4u) << "three lines of text or more, and the button";
  for (int x : {box.x, box.x + box.width - 1})
    EXPECT_EQ(shot.fCount(x, box.y, x + 1, box.y + box.height, kBoxTextColor, 8), 0) << "text at the edge " << x;
  ASSERT_TRUE(fDismissMessageBox(GetParam().caption));
  game->fEnd();
}

INSTANTIATE_TEST_SUITE_P(Languages, GameBoxText,
                         ::testing::Values(ZS_LANGUAGE{"en", "Saved players"},
                                           ZS_LANGUAGE{"de", "Gespeicherte Spieler"}),
                         [](const ::testing::TestParamInfo<ZS_LANGUAGE>& info) {
                           return std::string(info.param.language);
                         });

// What brings a box up, and the status the game ends with once the box is
// answered.
struct ZS_BOX_KIND {
  const char* name;
  const char* caption;
  bool withSound;
  void (*prepare)(const ZC_START_FOLDER& start);
  int status;
  // To the game's whole process group, the box's process too, as a session
  // that ends sends it; else to the game's process alone.
  bool toGroup = false;
};

void PrintTo(const ZS_BOX_KIND& value, std::ostream* out) { *out << value.name; }

class GameEndSignal : public GameBoxes, public ::testing::WithParamInterface<ZS_BOX_KIND> {};

TEST_P(GameEndSignal, EndsTheGameWhileTheBoxIsUp) {
  GetParam().prepare(start);
  std::unique_ptr<ZC_PROGRAM> game = fStartGame(GetParam().withSound);
  ZS_X_WINDOW box;
  ASSERT_TRUE(fWaitForWindow(GetParam().caption, box)) << game->fOutput();
  if (GetParam().toGroup)
    ASSERT_TRUE(game->fSignal(SIGTERM));
  else
    ASSERT_EQ(kill(game->fPid(), SIGTERM), 0);
  EXPECT_EQ(game->fWaitForExit(kWindowBoundMs), GetParam().status) << game->fOutput();
  EXPECT_TRUE(fWaitForNoWindow(GetParam().caption)) << "the box has gone with the game";
}

INSTANTIATE_TEST_SUITE_P(
    Boxes, GameEndSignal,
    ::testing::Values(
        ZS_BOX_KIND{"NoSoundWarning", kNoSoundWarning, false, [](const ZC_START_FOLDER&) {}, 0},
        ZS_BOX_KIND{"DamagedSave", "Saved players", true,
                    [](const ZC_START_FOLDER& start) { fDamageSave(start, "user"); }, 0},
        ZS_BOX_KIND{"DamagedSaveToTheGroup", "Saved players", true,
                    [](const ZC_START_FOLDER& start) { fDamageSave(start, "user"); }, 0, true},
        // The game cannot start: answered or not, it ends as a failed start.
        ZS_BOX_KIND{"StartError", "Error", true,
                    [](const ZC_START_FOLDER& start) { fs::remove(start.fResources() + "/game.xml"); },
                    1}),
    [](const ::testing::TestParamInfo<ZS_BOX_KIND>& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace ZAN::test
