#pragma once

#include <pugixml.hpp>

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/gui/gui_container.h"
#include "engine/math/vector.h"
#include "engine/objects/animation.h"

namespace game {

class GG_GAMEPLAY;

// What a tutorial step waits for; the file names them by keyword.
enum GG_TUTORIAL_STEP_TYPE : int32_t {
  GG_TUTORIAL_CELL = 0,
  GG_TUTORIAL_CELL_EMPTY = 1,
  GG_TUTORIAL_TOOL = 2,
  GG_TUTORIAL_HINT = 3,
  GG_TUTORIAL_MAKERROR = 4,
  GG_TUTORIAL_ENDLESS = 5,
  GG_TUTORIAL_CLICK_BONUS = 6,
  GG_TUTORIAL_CLICK_STORE = 7,
  GG_TUTORIAL_USE_RESET_SELECTION = 8,
};

// One step of the tutorial: it blocks what it was told to block, frees the
// cells the player is to open and marks them, points with its arrow and
// shows its panel (whose widget 200 asks to skip the whole tutorial), and
// says at each release whether the player has done what it asks.
class GG_TUTORIAL_STEP {
 public:
  static constexpr int SKIP_BUTTON = 200;
  static constexpr int DONE = -113;
  static constexpr const char* SKIP_WINDOW = "Confirm_Skip_Tutorial";

  GG_TUTORIAL_STEP(pugi::xml_node step, int32_t level);
  ~GG_TUTORIAL_STEP();
  GG_TUTORIAL_STEP(const GG_TUTORIAL_STEP&) = delete;
  GG_TUTORIAL_STEP& operator=(const GG_TUTORIAL_STEP&) = delete;

  // The keyword's code, compared exactly; anything else is a cell step.
  static int32_t fParseType(const char* keyword);

  void fBegin();
  void fOnKeyDown(int key);
  void fOnMouseMove();
  // DONE when the step is over, else 0.
  int fCheckDone(int key);
  void fUpdate();
  void fDraw();
  void fLoadGraphics();
  void fReleaseGraphics();
  // The skip question's answer: the level goes on, and yes ends the tutorial.
  static void fOnSkipAnswer(void* step, bool yes);

  int32_t fGetLevel() const { return level; }
  int32_t fGetType() const { return type; }
  const std::vector<ZAN::ZS_POINT>& fGetCells() const { return cells; }
  const std::vector<ZAN::ZS_VECTOR2>& fGetCellPositions() const { return cellPositions; }
  const ZAN::G_ANIMATION& fGetArrow() const { return arrow; }
  const ZAN::G_ANIMATION& fGetCellIndicator() const { return cellIndicator; }
  const ZAN::ZC_GUI_CONTAINER* fGetGui() const { return gui.get(); }
  // Cells, hint, tool, store, reset.
  bool fBlocksCells() const { return blockCells != 0; }
  bool fBlocksHint() const { return blockHint != 0; }
  bool fBlocksTool() const { return blockTool != 0; }
  bool fBlocksStore() const { return blockStore != 0; }
  bool fBlocksReset() const { return blockReset != 0; }

 private:
  bool fShowsCells() const { return type == GG_TUTORIAL_CELL || type == GG_TUTORIAL_CELL_EMPTY; }
  // Every listed cell is in the grid and opened (none listed: true).
  bool fCellsOpened(const GG_GAMEPLAY* screen) const;
  void fAskToSkip();

  int32_t level;
  int32_t type = GG_TUTORIAL_CELL;
  std::vector<ZAN::ZS_POINT> cells;
  std::vector<ZAN::ZS_VECTOR2> cellPositions;
  ZAN::G_ANIMATION cellIndicator;
  ZAN::G_ANIMATION arrow;
  std::unique_ptr<ZAN::ZC_GUI_CONTAINER> gui;
  uint8_t blockCells = 1;
  uint8_t blockHint = 1;
  uint8_t blockTool = 1;
  uint8_t blockStore = 1;
  uint8_t blockReset = 1;
  // The level's errors when a MAKERROR step began: it ends at the first
  // release after which there are more.
  int32_t errorsAtBegin = 0;
  uint8_t graphicsLoaded = 0;
};

}  // namespace game
