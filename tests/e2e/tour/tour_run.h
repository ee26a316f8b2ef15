#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/app/game_player.h"
#include "game/app/player_list.h"
#include "e2e/menu_screen.h"
#include "support/image.h"
#include "support/program.h"
#include "support/start_folder.h"
#include "support/window_driver.h"
#include "support/x_server.h"

// The real game under a private X server, started from the folder that
// holds its built data tree and driven as a player drives it. Points and
// boxes are logical pixels read from the window files; colours are the
// art's as drawn.
namespace ZAN::test {

using ZC_SAVED_PLAYERS = ZT_PLAYER_LIST<game::GG_PLAYER>;

// Beside the menus' facts: a disabled button's face, the ribbon of the
// newest pack, an earned star, the plates of the finish window and of the
// players' window, the title logo's frame.
inline constexpr uint32_t kDisabledColor = 0xADB5BD;
inline constexpr uint32_t kRibbonColor = 0xE76F51;
inline constexpr uint32_t kStarColor = 0xF4C430;
inline constexpr uint32_t kFinishPlateColor = 0xF4EDDF;
inline constexpr uint32_t kPlayersBandColor = 0xE8E2D4;
inline constexpr uint32_t kLogoFrameColor = 0xE0A030;

// The title's change line, the name entry and its OK (grey while the entry
// is empty: it rests and takes keys), the greeting right of where "Hello!"
// ends (x 564), drawn only with a name: "Hello, Ann!" ends at x 605.
inline constexpr int kChangeLineX = 512, kChangeLineY = 388;
inline constexpr int kEntryOkX = 402, kEntryButtonY = 464;
inline constexpr ZS_LOGICAL_BOX kEntryOkFace = {340, 466, 372, 476};
inline constexpr ZS_LOGICAL_BOX kNamedGreeting = {572, 322, 720, 358};
inline constexpr uint32_t kGreetingColor = 0xFDFBF6;
// The players' window: its title band, rows and buttons.
inline constexpr int kBandX = 512, kBandY = 150;
inline constexpr int kRowX = 412, kFirstRowY = 264, kRowHeight = 40;
inline constexpr int kButtonsX = 732, kNewY = 284, kDeleteY = 354, kChooseY = 534;
// The level screen's tool switch with its cross (whatever the backdrop); the
// tutorial's note with its skip button, and yes to the skip question.
inline constexpr ZS_LOGICAL_BOX kToolCross = {920, 240, 960, 280};
inline constexpr uint32_t kToolCrossColor = 0xC0392B;
inline constexpr ZS_LOGICAL_BOX kSkipTutorial = {850, 688, 990, 714};
inline constexpr int kSkipTutorialX = 920, kSkipTutorialY = 700;
inline constexpr ZS_LOGICAL_BOX kSkipYes = {350, 436, 454, 454};
inline constexpr int kSkipYesX = 402, kSkipYesY = 444;

// One level's cells as its file in the built data tree gives them, and where
// each cell's middle lies on the logical screen.
struct ZS_TOUR_LEVEL {
  int columns = 0;
  int rows = 0;
  std::vector<bool> filled;  // row by row
  std::vector<int> centreX;  // by column
  std::vector<int> centreY;  // by row

  bool fIsFilled(int row, int column) const { return filled[static_cast<size_t>(row * columns + column)]; }
};

// A drag along a row or a column of cells with one button held.
struct ZS_CELL_DRAG {
  int button;
  int row0, column0, row1, column1;
};

// The drags that win the level: the first column's runs top to bottom, then
// each row's runs of the cells still closed, with a claim of the first empty
// cell by the secondary button before the last run.
std::vector<ZS_CELL_DRAG> fWinningDrags(const ZS_TOUR_LEVEL& level);

class ZC_TOUR_TEST : public ::testing::Test {
 protected:
  // On a private X server of the size.
  explicit ZC_TOUR_TEST(int screenWidth = 1280, int screenHeight = 1024) : server(screenWidth, screenHeight) {}
  void SetUp() override;

  // The game starts from a copy of the built tree in the test's folder, so
  // that the test may break it; by default it starts from the build's own.
  void fUseCopyOfTree();
  // Starts the game without a sound device and answers the "Warning" box
  // with a key.
  void fLaunch();
  // Launched, and the title at rest with its Play button drawn.
  void fStartAtTheTitle(const std::string& shotName);
  // Quit on the title and yes to its question: the exit status. The peak
  // resident memory is taken just before.
  int fQuitFromTheTitle();

  // Screenshots ("tour_<name>.png" under the build's screenshots) until the
  // condition holds on one; the last is in `shot`. A trophy pop-up that comes
  // meanwhile is answered, whatever the step.
  bool fShows(const std::string& name, const std::function<bool()>& condition, int timeoutMs = kWindowBoundMs);
  // The title at rest: shown, and the same in two screenshots in a row, so
  // no fade is still passing over it (a still screen is drawn once and kept).
  bool fShowsTheTitleAtRest(const std::string& name);
  // A click and screenshots until the condition holds on two in a row; a
  // trophy pop-up in the way is answered and the step goes on.
  bool fClick(int x, int y, const std::string& name, const std::function<bool()>& condition, int button = 1);
  // The trophy pop-up at rest in the last screenshot: its plate and its OK.
  bool fTrophyPopupShown() const;
  // Pixels of the colour in the box of the last screenshot.
  int fCount(const ZS_LOGICAL_BOX& box, uint32_t color, int tolerance = 8) const;
  // Keys pressed one by one with the focus on the game, a few frames apart
  // (the game reads one typed character per frame).
  void fType(const std::vector<std::string>& keys);
  // Records the game's peak resident memory so far.
  void fTakePeakMemory();

  // The per-user folder of the game, ending with '/'.
  std::string fSaveFolder() const;
  std::string fSaveBytes() const;
  // "players.save" read by the game's own list.
  std::unique_ptr<ZC_SAVED_PLAYERS> fLoadSave() const;
  // An entry of a protected group of the built tree.
  std::string fReadTreeFile(const std::string& group, const std::string& entry) const;
  // The level file of the pack's level as the tree holds it.
  ZS_TOUR_LEVEL fReadLevel(int packId, const std::string& file) const;
  // The text of the key in the English string table of the tree.
  std::string fReadString(const std::string& key) const;

  // What the last screenshot shows at rest: the title with its Play button,
  // a menu with its bar, a level screen with its controls and without the
  // fade, the players' window, the empty name entry.
  bool fAtTheTitle() const { return fCount(kPlay, kButtonColor) > 400; }
  bool fAtTheMenus() const { return fCount(kBar, kBarColor) > 5000; }
  bool fInTheLevel() const {
    return fCount(kToolCross, kToolCrossColor, 16) > 40 && fCount(kBarFoot, kBarColor) < 1000 &&
           fCount(kScreen, kBlack) == 0;
  }
  bool fPlayersShown() const { return fLogicalPixel(shot, window, kBandX, kBandY) == kPlayersBandColor; }
  bool fEntryRests() const { return fCount(kEntryOkFace, kDisabledColor) > 30; }
  // Into the open name entry once it rests, the keys, then OK once it is
  // enabled, until the screen shows what follows.
  void fEnterName(const std::vector<std::string>& keys, const std::string& name,
                  const std::function<bool()>& then);
  // A first level teaches a new player, its note sliding in: skipped when it
  // comes.
  void fSkipTheTutorial(const std::string& name);

  // Drags the pointer along the cells with the button held.
  void fDrag(const ZS_TOUR_LEVEL& level, const ZS_CELL_DRAG& drag);

  ZC_X_SERVER server;
  // The trophy pop-ups answered so far, each kept as a screenshot
  // "tour_trophy_<n>.png" as it came.
  int trophyPopups = 0;
  ZS_INTERRUPTION trophyPopup;
  ZC_START_FOLDER start;
  std::string gameFolder = TOUR_GAME_FOLDER;
  std::unique_ptr<ZC_PROGRAM> game;
  ZS_X_WINDOW window;
  ZS_IMAGE shot;
  long peakResidentKb = 0;
};

}  // namespace ZAN::test
