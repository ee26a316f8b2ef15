/*
 * Runs the built game in a start folder of its own and reads its state from screenshots and from
 * the save file. SetUp copies the data tree; fSeed, if a test wants a profile, has to come before
 * fStartAtTheTitle, which starts the game and fills in the window that later clicks and the close
 * request use. fShows and fClickUntil store each screenshot in shot before they ask their
 * condition, and the screen predicates count colours in that stored picture. fSaved and fSeed
 * leave the save's format to helper programs.
 */
#include "e2e/game_driver.h"

#include <filesystem>
#include <fstream>
#include <iterator>
#include <vector>

#include "support/close_request.h"

namespace ZAN::test {

namespace {

namespace fs = std::filesystem;

const char* const kBuiltTree = NONOGRAM_BINARY_DIR "/game/Resources";
const char* const kCaption = "Nonogram";
// Appended to the start folder's path. Its first part is the folder handed to the game as
// XDG_DATA_HOME, so the seeded save is where the game looks.
const char* const kSaveFolder = "/user/Gridwork Games/Nonogram/";

std::string fReadFile(const std::string& path) {
  std::ifstream in(path, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(in), {});
}

}  // namespace

void ZC_GAME_DRIVER_TEST::SetUp() {
  fs::copy(kBuiltTree, start.fResources(), fs::copy_options::recursive);
  start.fWrite("silent.conf", "[general]\ndrivers = null\n");
}

void ZC_GAME_DRIVER_TEST::fSeed(const std::string& balance, const std::string& hearts, const std::string& pack0) {
  fs::create_directories(start.fPath() + kSaveFolder);
  ZC_PROGRAM seed({E2E_SEED_PLAYERS, start.fPath() + kSaveFolder, E2E_TEMPLATE_PLAYER, balance, hearts, pack0},
                  start.fPath(), {}, start.fPath() + "/seed.log");
  ASSERT_EQ(seed.fWaitForExit(kProgramBoundMs), 0) << seed.fOutput();
}

std::string ZC_GAME_DRIVER_TEST::fSaveBytes() const { return fReadFile(start.fPath() + kSaveFolder + "players.save"); }

std::string ZC_GAME_DRIVER_TEST::fSaved() const {
  ZC_PROGRAM read({E2E_READ_PLAYERS, start.fPath() + kSaveFolder}, start.fPath(), {}, start.fPath() + "/read.log");
  EXPECT_EQ(read.fWaitForExit(kProgramBoundMs), 0) << read.fOutput();
  // The trailing newlines are cut so that a test can compare the result with a plain string.
  std::string output = read.fOutput();
  while (!output.empty() && output.back() == '\n') output.pop_back();
  return output;
}

void ZC_GAME_DRIVER_TEST::fStartAtTheTitle() {
  game = std::make_unique<ZC_PROGRAM>(
      std::vector<std::string>{E2E_GAME}, start.fPath(),
      std::vector<std::string>{"XDG_DATA_HOME=" + start.fPath() + "/user",
                               "ALSOFT_CONF=" + start.fPath() + "/silent.conf"},
      start.fPath() + "/game.log");
  ASSERT_TRUE(fWaitForWindow(kCaption, window)) << game->fOutput();
  ASSERT_TRUE(fShows("menus_title.png", [&] { return fCount(kPlay, kButtonColor) > 400; })) << game->fOutput();
}

void ZC_GAME_DRIVER_TEST::fEnd() {
  ASSERT_TRUE(fSendCloseRequest(window.id));
  EXPECT_EQ(game->fWaitForExit(kWindowBoundMs), 0) << game->fOutput();
}

int ZC_GAME_DRIVER_TEST::fCount(const ZS_LOGICAL_BOX& box, uint32_t color) const {
  return fCountIn(shot, window, box, color);
}

bool ZC_GAME_DRIVER_TEST::fShows(const std::string& name, const std::function<bool()>& condition) {
  // The comma operator stores the picture first and then gives the condition's answer. The
  // condition takes no argument and reads shot through fCount, so the other order would judge the
  // previous picture.
  return fShootUntil(fScreenshotPath(name), [&](const ZS_IMAGE& image) { return shot = image, condition(); }, shot);
}

bool ZC_GAME_DRIVER_TEST::fClickUntil(int x, int y, const std::string& name, const std::function<bool()>& condition) {
  // The qualifier is needed: inside the class the bare name finds this member and hides the free
  // function.
  return test::fClickUntil(window, x, y, fScreenshotPath(name),
                           [&](const ZS_IMAGE& image) { return shot = image, condition(); }, shot);
}

bool ZC_GAME_DRIVER_TEST::fAsks() const {
  return fCount(kPlate, kPlateColor) > 2000 && fCount(kYesButton, kButtonColor) > 300;
}

// The plate is the same as a question's, so the near absence of button colour where yes would be
// tells the two apart.
bool ZC_GAME_DRIVER_TEST::fTells() const {
  return fCount(kPlate, kPlateColor) > 2000 && fCount(kYesButton, kButtonColor) < 50 &&
         fCount(kOkButton, kButtonColor) > 300;
}

bool ZC_GAME_DRIVER_TEST::fAtRest() const {
  return fCount(kPlate, kPlateColor) < 100 && fCount(kBar, kBarColor) > 5000;
}

bool ZC_GAME_DRIVER_TEST::fAtThePacks() const { return fAtRest() && fCount(kPackOneLock, kPadlockColor) > 300; }

bool ZC_GAME_DRIVER_TEST::fAtTheLevels() const {
  return fAtRest() && fCount(kLevelFour, kNewestTileColor) > 3000 && fCount(kFirstDot, kDotColor) > 40;
}

}  // namespace ZAN::test
