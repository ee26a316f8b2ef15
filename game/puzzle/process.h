#pragma once

#include <cstdint>
#include <vector>

#include <pugixml.hpp>

#include "engine/SERVICE/callback.h"
#include "engine/math/transform.h"
#include "engine/objects/animation.h"
#include "engine/objects/base_list.h"
#include "game/puzzle/clue_panel.h"
#include "game/puzzle/element.h"
#include "game/puzzle/level_layout.h"
#include "game/puzzle/number_cross.h"

namespace game {

class GG_GRID_OWNER;

// The grid of the running level: its cells placed with gaps between blocks,
// random bonus cells, the clues and their two panels, dragged lines turned
// into claims with staggered reveals and click sounds, hint targets, the
// solved ratio and the end wave that starts the cells' win animations. Every
// claim and the win check after a line go to the owner.
class GG_PROCESS {
 public:
  explicit GG_PROCESS(GG_GRID_OWNER* owner);
  GG_PROCESS(const GG_PROCESS&) = delete;
  GG_PROCESS& operator=(const GG_PROCESS&) = delete;
  virtual ~GG_PROCESS();

  // Clears the previous level, then builds this one from its cell list and
  // the layout (kept by pointer); false when the clue styles or the cells
  // cannot be read.
  bool fStart(pugi::xml_node cellList, GG_LEVEL_LAYOUT* newLayout);
  void fClear();
  // The two clue panels' styles from the level screen's numbers file.
  bool fLoadClueStyles();
  bool fBuildCells(pugi::xml_node cellList);
  void fPlaceBonuses();

  // Null off the grid.
  GG_ELEMENT* fGetCell(int32_t row, int32_t col) const;
  // The cells from (row0, col0) toward (row1, col1) along the axis that
  // changes more (the row on a tie), positions off the grid skipped.
  std::vector<GG_ELEMENT*> fGetLine(int32_t row0, int32_t col0, int32_t row1, int32_t col1) const;
  // Claims the line's closed cells, filled for mode 1 and empty otherwise,
  // each revealed one reveal step after the one before; true.
  bool fApplyLine(int32_t row0, int32_t col0, int32_t row1, int32_t col1, int32_t mode);
  // Opened filled cells over filled cells (1 or more: solved).
  float fGetSolvedRatio() const;
  // A random filled cell neither opened nor blocked; null when none is left.
  GG_ELEMENT* fPickHintCell() const;
  // The first filled cell not opened becomes a bonus cell; its place, or
  // (-1, -1) when every filled cell is opened.
  GG_GRID_POSITION fFirstUnopenedBonusCell();
  void fSetCellsBlocked(bool on);
  // Claims every filled cell in turn, each as a fill line of one cell, so
  // every claim and win check reaches the owner; nothing calls it.
  void fRevealAll();
  void fSetEndAnimation(const ZAN::G_ANIMATION& animation);
  void fSetRevealStep(float seconds) { revealStep = seconds; }
  // Sweeps a segment across the grid at `speed` pixels per second (the
  // default speed for one that is not above 0), starting each filled cell's
  // end animation as it passes; `finish` fires when it has crossed. The
  // wave's duration in seconds.
  float fStartEndWave(float speed, const ZAN::ZS_CALLBACK& finish);

  int fUpdate();
  void fDraw();
  void fLoadGraphics();
  void fReleaseGraphics();

  const GG_CELLS& fGetCells() const { return cells; }
  const std::vector<GG_ELEMENT*>& fGetFilledCells() const { return filledCells; }
  const std::vector<GG_ELEMENT*>& fGetOpenedFilledCells() const { return openedFilledCells; }
  GG_NUMBERCROSS& fGetClues() { return clues; }
  GG_CLUE_PANEL& fGetLeftPanel() { return leftPanel; }
  GG_CLUE_PANEL& fGetTopPanel() { return topPanel; }
  bool fIsEndWaveOn() const { return endWaveOn != 0; }

  // The end wave's speed when none is given.
  static constexpr float kDefaultWaveSpeed = 1.5f;

 private:
  // Whether the wave's segment has reached the cell.
  bool fIsReachedByWave(const GG_ELEMENT& cell) const;

  uint8_t endWaveOn = 0;
  GG_GRID_OWNER* owner;
  GG_CELLS cells;
  std::vector<GG_ELEMENT*> filledCells;
  std::vector<GG_ELEMENT*> openedFilledCells;
  GG_NUMBERCROSS clues;
  GG_CLUE_PANEL leftPanel{1};
  GG_CLUE_PANEL topPanel{0};
  GG_LEVEL_LAYOUT* layout = nullptr;
  float revealStep = 0.0f;
  ZAN::ZS_TRANSFORM3 waveEndA;
  ZAN::ZS_TRANSFORM3 waveEndB;
  ZAN::ZC_BASE_LIST waveMovers;
};

}  // namespace game
