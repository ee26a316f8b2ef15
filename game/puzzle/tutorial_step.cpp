/*
 * Carries one tutorial step from its XML to its end. fBegin hands the step's blocks to the game,
 * then frees the listed cells where the type calls for it; later clicks go through fOnKeyDown and
 * fCheckDone, which answers DONE once the type's condition holds. The level screen is looked up on
 * each call and may be null, so no pointer to it is kept. A skip answer comes back later through a
 * static callback and finishes the whole tutorial.
 */
#include "game/puzzle/tutorial_step.h"

#include <cstring>

#include "engine/gui/gui_layout.h"
#include "engine/windows/window_confirm.h"
#include "engine/windows/window_manager.h"
#include "game/app/game.h"
#include "game/app/game_services.h"
#include "game/puzzle/gameplay.h"
#include "game/screens/localize.h"

namespace game {

namespace {

constexpr int kTaken = -109;
// Where an arrow that the file leaves out waits, off the screen.
constexpr float kHiddenArrow = -100.0f;

// A keyword's index is its type code, so the order must match the GG_TUTORIAL_ values: "TOOL"
// gives 2.
const char* const kTypeKeywords[] = {"CELL",    "CELL_EMPTY",  "TOOL",        "HINT",
                                     "MAKERROR", "ENDLESS",    "CLICK_BONUS", "CLICK_STORE",
                                     "USE_RESET_SELECTION"};

GG_GAMEPLAY* fLevelScreen() {
  gGame* theGame = fGetGGame();
  return theGame ? dynamic_cast<GG_GAMEPLAY*>(theGame->fGetScene()) : nullptr;
}

// A missing attribute blocks, so a step has to free a control explicitly.
uint8_t fReadBlock(pugi::xml_node step, const char* name) { return step.attribute(name).as_bool(true) ? 1 : 0; }

}  // namespace

int32_t GG_TUTORIAL_STEP::fParseType(const char* keyword) {
  for (int32_t code = 0; code < static_cast<int32_t>(std::size(kTypeKeywords)); ++code) {
    if (std::strcmp(keyword, kTypeKeywords[code]) == 0) return code;
  }
  // An unknown or missing keyword makes a cell step.
  return GG_TUTORIAL_CELL;
}

GG_TUTORIAL_STEP::GG_TUTORIAL_STEP(pugi::xml_node step, int32_t level)
    : level(level),
      type(fParseType(step.attribute("type").as_string())),
      blockCells(fReadBlock(step, "blockelements")),
      blockHint(fReadBlock(step, "blockhint")),
      blockTool(fReadBlock(step, "blocktool")),
      blockStore(fReadBlock(step, "blockstore")),
      blockReset(fReadBlock(step, "blockreset")) {
  // Every child node, a bare text as well: it holds its own "row column".
  for (pugi::xml_node cell : step.child("cells").children()) {
    ZAN::ZS_POINT rowAndColumn;
    // x holds the row and y the column: row 3, column 5 is later looked up as fGetCell(3, 5).
    rowAndColumn.fParse(cell.text().as_string());
    cells.push_back(rowAndColumn);
  }
  if (pugi::xml_node node = step.child("sprite_cells")) cellIndicator.fReadXml(node);
  if (pugi::xml_node node = step.child("sprite_arrow")) {
    arrow.fReadXml(node);
  } else {
    arrow.fSetPosition(kHiddenArrow, kHiddenArrow, 0.0f);
  }
  if (pugi::xml_node node = step.child("GUI")) {
    gui = std::make_unique<ZAN::ZC_GUI_CONTAINER>();
    ZAN::fLoadGuiLayout(gui.get(), node, nullptr);
    fLocalizeGuiTree(gui->fGetRoot());
  }
}

GG_TUTORIAL_STEP::~GG_TUTORIAL_STEP() { fReleaseGraphics(); }

void GG_TUTORIAL_STEP::fBegin() {
  if (gGame* theGame = fGetGGame()) {
    // Comes before the listed cells are freed, so they stay free as exceptions to a block on the
    // whole grid.
    theGame->fSetTutorialBlocks(blockCells, blockHint, blockTool, blockStore, blockReset);
  }
  GG_GAMEPLAY* screen = fLevelScreen();
  if (fShowsCells() || type == GG_TUTORIAL_HINT) {
    // fBegin can run again on the same step, after a restart or from the bonus case below, so old
    // centres are dropped first.
    cellPositions.clear();
    for (const ZAN::ZS_POINT& listed : cells) {
      GG_ELEMENT* cell = screen ? screen->fGetGrid().fGetCell(listed.x, listed.y) : nullptr;
      if (cell == nullptr) continue;
      cellPositions.push_back(cell->fGetCentre());
      cell->fSetBlocked(false);
    }
    cellIndicator.fPlay(0.0f);
  }
  arrow.fPlay(0.0f);
  // The count at the start is the baseline: with 2 errors now, the step ends once there are 3.
  if (type == GG_TUTORIAL_MAKERROR) errorsAtBegin = screen ? screen->fGetResult().errors : 0;
  if (type == GG_TUTORIAL_CLICK_BONUS) {
    // For good: a restart keeps the cell chosen now.
    type = GG_TUTORIAL_CELL;
    const GG_GRID_POSITION bonus = screen ? screen->fGetGrid().fFirstUnopenedBonusCell() : GG_GRID_POSITION();
    // A bonus at row 4, column 7 replaces the list with that one cell, and the second fBegin frees
    // and marks it. That call cannot come back here, since the type is already the cell type. With
    // no bonus found, the list from the file stays.
    if (bonus.row != -1 && bonus.col != -1) {
      cells = {ZAN::ZS_POINT(bonus.row, bonus.col)};
      fBegin();
    }
  }
}

void GG_TUTORIAL_STEP::fOnKeyDown(int key) {
  if (gui) gui->fOnKeyDown();
  if (type != GG_TUTORIAL_HINT) return;
  // A press on a freed cell claims nothing: the hint is to open it.
  GG_GAMEPLAY* screen = fLevelScreen();
  for (const ZAN::ZS_POINT& listed : cells) {
    GG_ELEMENT* cell = screen ? screen->fGetGrid().fGetCell(listed.x, listed.y) : nullptr;
    // The block lasts only until the release, when fCheckDone frees the cell again.
    if (cell != nullptr && cell->fHitTest(key) == kTaken) cell->fSetBlocked(true);
  }
}

void GG_TUTORIAL_STEP::fOnMouseMove() {
  if (gui) gui->fOnMouseMove();
}

int GG_TUTORIAL_STEP::fCheckDone(int) {
  if (gui) {
    // The GUI gets the release before the type is looked at, so the skip button works in steps of
    // every type. Asking does not end the step by itself.
    const ZAN::ZS_GUI_EVENT_RECORD* record = gui->fOnKeyUp();
    if (record != nullptr && record->id == SKIP_BUTTON) fAskToSkip();
  }
  const GG_GAMEPLAY* screen = fLevelScreen();
  switch (type) {
    case GG_TUTORIAL_CELL:
    case GG_TUTORIAL_CELL_EMPTY:
      return fCellsOpened(screen) ? DONE : 0;
    case GG_TUTORIAL_HINT:
      // Undoes the block set on the press. The step does not end here but when the tutorial hears
      // that the hint was used.
      for (const ZAN::ZS_POINT& listed : cells) {
        if (GG_ELEMENT* cell = screen ? screen->fGetGrid().fGetCell(listed.x, listed.y) : nullptr) {
          cell->fSetBlocked(false);
        }
      }
      return 0;
    case GG_TUTORIAL_ENDLESS:
      // Ends on the first release that reaches it, wherever the pointer is.
      return DONE;
    case GG_TUTORIAL_MAKERROR:
      return screen != nullptr && screen->fGetResult().errors > errorsAtBegin ? DONE : 0;
    // The tool, store and reset steps are ended by the tutorial's control callbacks, not by a
    // release.
    default:
      return 0;
  }
}

// A missing screen or a listed cell off the grid counts as not opened, which keeps the step
// running; an empty list counts as opened.
bool GG_TUTORIAL_STEP::fCellsOpened(const GG_GAMEPLAY* screen) const {
  for (const ZAN::ZS_POINT& listed : cells) {
    const GG_ELEMENT* cell = screen ? screen->fGetGrid().fGetCell(listed.x, listed.y) : nullptr;
    if (cell == nullptr || !cell->fIsOpened()) return false;
  }
  return true;
}

void GG_TUTORIAL_STEP::fAskToSkip() {
  ZAN::G_WINDOW_MANAGER* windows = fGetWindowManager();
  // A question still closing from the last answer would come back unchanged
  // and never answer: the level would stay paused.
  const ZAN::G_WINDOW* asked = windows ? windows->fFindWindow(SKIP_WINDOW) : nullptr;
  if (asked != nullptr && asked->fIsShown()) return;
  ZAN::G_WINDOW* window = windows ? windows->fOpenWindow(SKIP_WINDOW, false) : nullptr;
  auto* confirm = dynamic_cast<ZAN::G_WINDOW_CONFIRM*>(window);
  // The level is paused only once a callback is in place to resume it; without a confirm window it
  // would have no answer to wait for.
  if (confirm == nullptr) return;
  confirm->fSetAnswerCallback(this, &fOnSkipAnswer);
  if (gGame* theGame = fGetGGame()) theGame->fPauseLevel();
}

void GG_TUTORIAL_STEP::fOnSkipAnswer(void*, bool yes) {
  gGame* theGame = fGetGGame();
  if (theGame == nullptr) return;
  // Either answer resumes the level; yes also ends the tutorial, which lifts the blocks.
  theGame->fResumeLevel();
  if (yes) theGame->fGetTutorial().fFinish();
}

void GG_TUTORIAL_STEP::fUpdate() {
  arrow.fUpdate();
  cellIndicator.fUpdate();
  if (gui) gui->fUpdate();
}

void GG_TUTORIAL_STEP::fDraw() {
  if (fShowsCells()) {
    // One animation is drawn at every centre, so all marks show the same frame.
    for (const ZAN::ZS_VECTOR2& at : cellPositions) cellIndicator.fDrawAt(at.x, at.y, 0.0f, 1.0f, 1.0f);
  }
  arrow.fDraw();
  if (gui) gui->fDraw();
}

void GG_TUTORIAL_STEP::fLoadGraphics() {
  arrow.fLoadTexture();
  cellIndicator.fLoadTexture();
  if (gui) gui->fLoadResources();
  graphicsLoaded = 1;
}

void GG_TUTORIAL_STEP::fReleaseGraphics() {
  // Makes a second release do nothing, so the destructor can call this whether or not the graphics
  // were released before.
  if (!graphicsLoaded) return;
  arrow.fReleaseTexture();
  cellIndicator.fReleaseTexture();
  if (gui) gui->fReleaseResources();
  graphicsLoaded = 0;
}

}  // namespace game
