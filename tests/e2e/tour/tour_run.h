#pragma once

#include <gtest/gtest.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "game/app/game_player.h"
#include "game/app/player_list.h"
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

// Colours: the menu bar, a button's face and a disabled one, the padlock of
// a closed pack, the ribbon of the newest pack, the newest level's tile, an
// earned star, the plates of the questions, the finish window and the
// players' window, the splash's backdrop and the title logo's frame.
inline constexpr uint32_t kBarColor = 0x173F47;
inline constexpr uint32_t kButtonColor = 0x2A9D8F;
inline constexpr uint32_t kDisabledColor = 0xADB5BD;
inline constexpr uint32_t kPadlockColor = 0xE9B949;
inline constexpr uint32_t kRibbonColor = 0xE76F51;
inline constexpr uint32_t kNewestTileColor = 0xFBE3B0;
inline constexpr uint32_t kStarColor = 0xF4C430;
inline constexpr uint32_t kPlateColor = 0xF8F4EA;
inline constexpr uint32_t kFinishPlateColor = 0xF4EDDF;
inline constexpr uint32_t kPlayersBandColor = 0xE8E2D4;
inline constexpr uint32_t kSplashColor = 0x10151C;
inline constexpr uint32_t kLogoFrameColor = 0xE0A030;
inline constexpr uint32_t kBlack = 0x000000;

inline constexpr ZS_LOGICAL_BOX kScreen = {0, 0, 1024, 768};
inline constexpr ZS_LOGICAL_BOX kBar = {0, 700, 1024, 768};
inline constexpr ZS_LOGICAL_BOX kPlay = {452, 460, 572, 488};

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
  void SetUp() override;

  // The game starts from a copy of the built tree in the test's folder, so
  // that the test may break it; by default it starts from the build's own.
  void fUseCopyOfTree();
  // Starts the game without a sound device, answers the "Warning" box with a
  // key and waits for the window.
  void fLaunch();
  // Launched, and the title at rest with its Play button drawn.
  void fStartAtTheTitle(const std::string& shotName);
  // Quit on the title and yes to its question: the exit status. The peak
  // resident memory is taken just before.
  int fQuitFromTheTitle();

  // Screenshots ("tour_<name>.png" under the build's screenshots) until the
  // condition holds on one; the last is in `shot`.
  bool fShows(const std::string& name, const std::function<bool()>& condition, int timeoutMs = kWindowBoundMs);
  // A click and screenshots until the condition holds on two in a row.
  bool fClick(int x, int y, const std::string& name, const std::function<bool()>& condition, int button = 1);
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

  // Drags the pointer along the cells with the button held.
  void fDrag(const ZS_TOUR_LEVEL& level, const ZS_CELL_DRAG& drag);

  ZC_X_SERVER server{1280, 1024};
  ZC_START_FOLDER start;
  std::string gameFolder = TOUR_GAME_FOLDER;
  std::unique_ptr<ZC_PROGRAM> game;
  ZS_X_WINDOW window;
  ZS_IMAGE shot;
  long peakResidentKb = 0;
};

}  // namespace ZAN::test
