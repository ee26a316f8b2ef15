#pragma once

#include <gtest/gtest.h>

#include <cstdint>
#include <functional>
#include <memory>
#include <string>

#include "e2e/menu_screen.h"
#include "support/image.h"
#include "support/program.h"
#include "support/start_folder.h"
#include "support/window_driver.h"
#include "support/x_server.h"

// The real game under a private X server on a copy of its built data tree,
// with a profile seeded beforehand, driven as a player drives it from the
// title. Points are logical pixels read from the menus' window and grid
// files; screens are told apart by colours they draw.
namespace ZAN::test {

// Beside the menus' facts: a page dot, the cream of the questions' plate;
// the questions' plate and buttons, the fourth level's tile, the level
// browser's first page dots; OK of a message, the level arrows and the
// second row of level tiles.
inline constexpr uint32_t kDotColor = 0xFFFFFF;
inline constexpr uint32_t kPlateColor = 0xF8F4EA;
inline constexpr ZS_LOGICAL_BOX kPlate = {400, 322, 600, 352};
inline constexpr ZS_LOGICAL_BOX kYesButton = {360, 436, 420, 452};
inline constexpr ZS_LOGICAL_BOX kOkButton = {472, 436, 552, 452};
inline constexpr ZS_LOGICAL_BOX kLevelFour = {214, 400, 354, 526};
inline constexpr ZS_LOGICAL_BOX kFirstDot = {496, 622, 512, 638};
inline constexpr ZS_LOGICAL_BOX kSecondDot = {512, 622, 528, 638};
inline constexpr int kOkX = 512;
inline constexpr int kNextX = 988, kArrowY = 370;
inline constexpr int kLevelTwoY = kLevelY, kLevelFourX = kLevelOneX, kLevelFourY = 463;

class ZC_GAME_DRIVER_TEST : public ::testing::Test {
 protected:
  void SetUp() override;

  // "Ann", current and past the tutorial, with the given balance and
  // hearts and pack 0's levels as the pattern says ('.' locked, '0'-'3'
  // open with that many stars).
  void fSeed(const std::string& balance, const std::string& hearts, const std::string& pack0);
  std::string fSaveBytes() const;
  // What the save holds of Ann: "hearts <count> pack0 <pattern>".
  std::string fSaved() const;

  // Started and at the title, its Play button drawn.
  void fStartAtTheTitle();
  void fEnd();

  // The pixels of the box in the last screenshot that have the colour.
  int fCount(const ZS_LOGICAL_BOX& box, uint32_t color) const;
  // Screenshots until the condition holds; the last one is kept.
  bool fShows(const std::string& name, const std::function<bool()>& condition);
  // A click as a player makes it, the pointer arriving from beside the
  // point, then screenshots until two in a row show the condition (a
  // window passing through is not taken for one at rest). A click while a
  // window still slides in is not taken, so one that changes nothing for a
  // while is made again.
  bool fClickUntil(int x, int y, const std::string& name, const std::function<bool()>& condition);

  // A question over the dimmed screen, with yes and no or with OK only.
  bool fAsks() const;
  bool fTells() const;
  bool fAtRest() const;
  bool fAtThePacks() const;
  // The dots are in place only once the window has slid in.
  bool fAtTheLevels() const;

  ZC_X_SERVER server{1280, 1024};
  ZC_START_FOLDER start;
  std::unique_ptr<ZC_PROGRAM> game;
  ZS_X_WINDOW window;
  ZS_IMAGE shot;
};

}  // namespace ZAN::test
