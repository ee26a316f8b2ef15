/*
 * Runs the grid of a level: it builds the cells and clues, applies claims along a line, picks
 * cells for hints and plays the closing wave. fStart comes first, as it sets the layout that the
 * other steps read. The cells vector owns the elements, while the lists of filled and of opened
 * filled cells only point into it. A claim passes from fApplyLine to the cell, then to the owner
 * and the clues, whose lists the two panels show. fUpdate moves the wave and advances the cells
 * each frame.
 */
#include "game/puzzle/process.h"

#include <algorithm>
#include <cmath>

#include "engine/SERVICE/game.h"
#include "engine/bots/bot_movers.h"
#include "engine/platform/random.h"
#include "engine/resources/repository.h"
#include "game/puzzle/grid_owner.h"
#include "game/puzzle/level_check.h"

namespace game {

using namespace ZAN;

namespace {

constexpr const char* kClueStylesFile = "data/share/main/GameProcess numbers.xml";
// A cell is reached when its distances to the wave's two ends add up to at
// most this much more than the segment: a thin ellipse around it.
constexpr float kWaveReach = 1.005f;

}  // namespace

GG_PROCESS::GG_PROCESS(GG_GRID_OWNER* owner) : owner(owner) {}

GG_PROCESS::~GG_PROCESS() { fClear(); }

bool GG_PROCESS::fStart(pugi::xml_node cellList, GG_LEVEL_LAYOUT* newLayout) {
  fClear();
  // Without this reset a wave from the previous level would carry on in fUpdate over the new
  // cells.
  endWaveOn = 0;
  layout = newLayout;
  // The layout has to be set by now, since both steps read it, and the clues further down need the
  // finished cells.
  if (layout == nullptr || !fLoadClueStyles() || !fBuildCells(cellList)) return false;
  fPlaceBonuses();
  clues.fBuildClues(&cells, layout->grid.x, layout->grid.y);
  leftPanel.fSetClues(&clues.fGetRowClues());
  topPanel.fSetClues(&clues.fGetColumnClues());
  return true;
}

void GG_PROCESS::fClear() {
  // The two lists below hold plain pointers to these elements, so all three must be emptied
  // together.
  cells.clear();
  filledCells.clear();
  openedFilledCells.clear();
  clues.fClear();
  waveMovers.fDeleteAll();
}

bool GG_PROCESS::fLoadClueStyles() {
  const pugi::xml_document* document = zcAPP_REPOSITORY ? zcAPP_REPOSITORY->fGetXml(kClueStylesFile) : nullptr;
  if (document == nullptr) return false;
  const pugi::xml_node root = document->document_element();
  const GG_LEVEL_LAYOUT& l = *layout;
  const bool read =
      leftPanel.fRead(root.child("numbersLeft"), l.shiftBlock.y, static_cast<int32_t>(l.elSize.y), l.grid.y,
                      l.block.y) &&
      topPanel.fRead(root.child("numbersUp"), l.shiftBlock.x, static_cast<int32_t>(l.elSize.x), l.grid.x, l.block.x);
  // Released before the result is looked at, so that a failed read gives the document back as
  // well.
  zcAPP_REPOSITORY->fReleaseXml(document);
  if (!read) return false;
  leftPanel.fSetPosition(l.origin.x, l.origin.y);
  topPanel.fSetPosition(l.origin.x, l.origin.y);
  return true;
}

bool GG_PROCESS::fBuildCells(pugi::xml_node cellList) {
  if (!cellList || layout == nullptr) return false;
  const GG_LEVEL_LAYOUT& l = *layout;
  // The level reader has checked the count; a list that does not fill the
  // grid exactly is never built, so every lookup stays inside the cells.
  int64_t count = 0;
  fForEachCell(cellList, [&count](pugi::xml_node) { ++count; });
  if (count != int64_t{l.grid.x} * l.grid.y) return false;

  // The pen marks cell centres, hence the half cell added on both axes.
  const float startX = l.gridOrigin.x + l.elSize.x / 2;
  ZS_VECTOR2 pen(startX, l.gridOrigin.y + l.elSize.y / 2);
  int32_t i = 0;
  int32_t j = 0;
  cells.reserve(static_cast<size_t>(count));
  fForEachCell(cellList, [&](pugi::xml_node child) {
    auto cell = std::make_unique<GG_ELEMENT>();
    // The row goes in before the column: j counts rows and i columns.
    cell->fInit(fReadCellType(child), j, i);
    cell->fSetSize(l.elSize);
    cell->fSetPosition(pen);
    if (cell->fIsFilled()) filledCells.push_back(cell.get());
    cells.push_back(std::move(cell));
    ++i;
    // After each full block the shift is taken off before the normal step. With cells of 32,
    // blocks of 5, a shift of -4 and a first centre at 20, the fifth centre is 148 and the sixth
    // 148 + 4 + 32 = 184.
    if (l.block.x != 0 && i % l.block.x == 0) pen.x -= static_cast<float>(l.shiftBlock.x);
    pen.x += l.elSize.x;
    if (i == l.grid.x) {
      // Going back to the start also drops the step just made past the last column.
      pen.x = startX;
      ++j;
      if (l.block.y != 0 && j % l.block.y == 0) pen.y -= static_cast<float>(l.shiftBlock.y);
      pen.y += l.elSize.y;
      i = 0;
    }
  });
  return true;
}

void GG_PROCESS::fPlaceBonuses() {
  if (filledCells.empty() || zcRANDOM == nullptr || layout == nullptr) return;
  std::vector<GG_ELEMENT*> candidates = filledCells;
  // More bonus cells than filled cells end with every filled cell a bonus cell.
  for (uint32_t placed = 0; placed < layout->bonuses && !candidates.empty(); ++placed) {
    // The index is used as drawn, which counts on fRandomInt leaving out its upper bound. Each
    // chosen cell is erased below, so none is picked twice.
    const int index = zcRANDOM->fRandomInt(0, static_cast<int>(candidates.size()));
    candidates[static_cast<size_t>(index)]->fSetBonus(true);
    candidates.erase(candidates.begin() + index);
  }
}

GG_ELEMENT* GG_PROCESS::fGetCell(int32_t row, int32_t col) const {
  if (cells.empty() || layout == nullptr) return nullptr;
  if (col < 0 || col >= layout->grid.x || row < 0 || row >= layout->grid.y) return nullptr;
  const size_t index = static_cast<size_t>(col) + static_cast<size_t>(row) * static_cast<size_t>(layout->grid.x);
  return index < cells.size() ? cells[index].get() : nullptr;
}

std::vector<GG_ELEMENT*> GG_PROCESS::fGetLine(int32_t row0, int32_t col0, int32_t row1, int32_t col1) const {
  std::vector<GG_ELEMENT*> line;
  if (layout == nullptr) return line;
  const int64_t dc = int64_t{col1} - col0;
  const int64_t dr = int64_t{row1} - row0;
  // The longer direction wins and a tie is horizontal; the line stays in the starting row or
  // column. From row 2, column 1 to row 3, column 6 it covers columns 1 to 6 of row 2.
  const bool vertical = std::llabs(dc) < std::llabs(dr);
  const int64_t from = vertical ? row0 : col0;
  const int64_t to = vertical ? row1 : col1;
  const int64_t last = (vertical ? layout->grid.y : layout->grid.x) - 1;
  // Only the part of the line inside the grid can hold cells.
  const int64_t step = to >= from ? 1 : -1;
  const int64_t first = step > 0 ? std::max<int64_t>(from, 0) : std::min<int64_t>(from, last);
  const int64_t end = step > 0 ? std::min<int64_t>(to, last) : std::max<int64_t>(to, 0);
  // One condition serves both directions, and cells come in order from the start. A line wholly
  // outside gives nothing: columns 12 to 15 in a grid of 10 are clipped to 12 and 9, and the loop
  // never runs.
  for (int64_t p = first; step * (end - p) >= 0; p += step) {
    GG_ELEMENT* cell = vertical ? fGetCell(static_cast<int32_t>(p), col0) : fGetCell(row0, static_cast<int32_t>(p));
    if (cell != nullptr) line.push_back(cell);
  }
  return line;
}

bool GG_PROCESS::fApplyLine(int32_t row0, int32_t col0, int32_t row1, int32_t col1, int32_t mode) {
  float delay = 0.0f;
  for (GG_ELEMENT* cell : fGetLine(row0, col0, row1, col1)) {
    // Blocked cells are claimed too: the line started on a free cell.
    if (cell->fIsOpened()) continue;
    const int result = mode == 1 ? cell->fClaimFilled(delay) : cell->fClaimEmpty(delay);
    // A filled cell is listed whether the claim was right or wrong, so mistakes also move the
    // solved ratio on.
    if (cell->fIsFilled()) openedFilledCells.push_back(cell);
    const char* sound = "errorclick";
    if (result == 1) {
      owner->fOnCorrectClaim(cell);
      sound = cell->fIsFilled() ? "fulltileclick" : "emptytileclick";
    } else {
      owner->fOnWrongClaim(cell);
    }
    // This must follow the claim, because the clue rule reads which cells are opened.
    clues.fUpdateAfterOpen(cell->fGetRow(), cell->fGetCol());
    // The first claimed cell sounds at once, every later one at its reveal.
    if (delay == 0.0f) owner->fPlaySound(sound);
    cell->fSetDelayedSound(sound);
    delay += revealStep;
  }
  // Checked once after the whole line, even when no cell in it was left to claim.
  owner->fCheckWin();
  return true;
}

float GG_PROCESS::fGetSolvedRatio() const {
  // Needs at least one filled cell, which fCheckLevel demands of a level; 3 opened of 12 give
  // 0.25.
  return static_cast<float>(openedFilledCells.size()) / static_cast<float>(filledCells.size());
}

GG_ELEMENT* GG_PROCESS::fPickHintCell() const {
  std::vector<GG_ELEMENT*> candidates;
  for (GG_ELEMENT* cell : filledCells) {
    if (!cell->fIsOpened() && !cell->fIsBlocked()) candidates.push_back(cell);
  }
  if (candidates.empty() || zcRANDOM == nullptr) return nullptr;
  return candidates[static_cast<size_t>(zcRANDOM->fRandomInt(0, static_cast<int>(candidates.size())))];
}

GG_GRID_POSITION GG_PROCESS::fFirstUnopenedBonusCell() {
  for (GG_ELEMENT* cell : filledCells) {
    if (cell->fIsOpened()) continue;
    // The first unopened filled cell is made a bonus cell, whether or not it was one before. When
    // all are opened the default position is returned.
    cell->fSetBonus(true);
    return {cell->fGetRow(), cell->fGetCol()};
  }
  return {};
}

void GG_PROCESS::fSetCellsBlocked(bool on) {
  for (const auto& cell : cells) cell->fSetBlocked(on);
}

void GG_PROCESS::fRevealAll() {
  // Each cell is a line of its own, so no delay builds up from one to the next, and the owner
  // checks for a win after every one.
  for (GG_ELEMENT* cell : filledCells) fApplyLine(cell->fGetRow(), cell->fGetCol(), cell->fGetRow(), cell->fGetCol(), 1);
}

void GG_PROCESS::fSetEndAnimation(const G_ANIMATION& animation) {
  for (GG_ELEMENT* cell : filledCells) cell->fSetEndAnimation(animation);
}

float GG_PROCESS::fStartEndWave(float speed, const ZS_CALLBACK& finish) {
  if (layout == nullptr) return 0.0f;
  // The negated comparison also catches NaN, so the division at the end has a usable speed.
  if (!(speed > 0.0f) || !std::isfinite(speed)) speed = kDefaultWaveSpeed;
  endWaveOn = 1;
  // Lets every filled cell start its end animation again if a wave has already passed over it.
  for (GG_ELEMENT* cell : filledCells) cell->fClearEndStarted();
  const ZS_VECTOR2 o = layout->gridOrigin;
  const int32_t c = std::max(layout->pixelSize.x, layout->pixelSize.y);
  const float d = static_cast<float>(c / 2);
  const float move = static_cast<float>(c);
  // The ends lie on a diagonal centred on the grid origin, and both travel by c to the right and
  // down, so the segment between them sweeps across the grid. For c = 320 they start at (160,
  // -160) and (-160, 160) from the origin, and each covers 320 times the root of 2.
  waveEndA.fSetPosition(o.x + d, o.y - d, 0);
  waveEndB.fSetPosition(o.x - d, o.y + d, 0);
  ZC_BOT_MOVE_ON* moverA = fCreateBotMoveOn(&waveEndA, 0, speed, move, move, 0, 0);
  ZC_BOT_MOVE_ON* moverB = fCreateBotMoveOn(&waveEndB, 0, speed, move, move, 0, 0);
  // Only one mover carries the callback, so the end of the wave is not reported once for each end.
  moverB->fHandleMessage(MSG_SET_FINISH_CALLBACK, 0, 0, 0, const_cast<ZS_CALLBACK*>(&finish));
  waveMovers.fAdd(moverA);
  waveMovers.fAdd(moverB);
  return std::sqrt(2.0f) * move / speed;
}

bool GG_PROCESS::fIsReachedByWave(const GG_ELEMENT& cell) const {
  const ZS_VECTOR2 centre = cell.fGetCentre();
  const ZS_VECTOR2 a = waveEndA.fGetPositionXY();
  const ZS_VECTOR2 b = waveEndB.fGetPositionXY();
  // The tolerance widens with the segment: with ends 400 apart the sum may reach 402, which takes
  // in centres up to about 20 pixels from the middle of the segment.
  return fDistanceVector2(centre, a) + fDistanceVector2(centre, b) <= kWaveReach * fDistanceVector2(a, b);
}

int GG_PROCESS::fUpdate() {
  leftPanel.fUpdate();
  topPanel.fUpdate();
  if (endWaveOn) {
    waveMovers.fUpdate();
    for (GG_ELEMENT* cell : filledCells) {
      // The started flag keeps a cell whose animation has already finished from starting over
      // while it is still within reach.
      if (!cell->fIsEndAnimationPlaying() && !cell->fIsEndStarted() && fIsReachedByWave(*cell)) {
        cell->fStartEndAnimation();
      }
    }
  }
  for (const auto& cell : cells) cell->fUpdate(*owner);
  return 0;
}

void GG_PROCESS::fDraw() {
  // Each layer is drawn for all cells before the next one, so no cell's lower layer can cover a
  // neighbour's upper one.
  for (const auto& cell : cells) cell->fDrawFilled();
  for (const auto& cell : cells) cell->fDrawEmpty();
  for (const auto& cell : cells) cell->fDrawLocked();
  // While the wave runs, the end pass is drawn a second time.
  for (int pass = endWaveOn ? 2 : 1; pass > 0; --pass) {
    for (const auto& cell : cells) cell->fDrawEndAnimation();
  }
  leftPanel.fDraw();
  topPanel.fDraw();
  // Cross-outs come after both panels, which puts them on top of the numbers.
  leftPanel.fDrawCrossOuts();
  topPanel.fDrawCrossOuts();
}

void GG_PROCESS::fLoadGraphics() {
  if (layout != nullptr) {
    // The cells must have been built by now, because each is handed the layout's templates here.
    for (const auto& cell : cells) cell->fLoadGraphics(layout->yesTemplate, layout->noTemplate, layout->lockedTemplate);
  }
  leftPanel.fLoadGraphics();
  topPanel.fLoadGraphics();
}

void GG_PROCESS::fReleaseGraphics() {
  for (const auto& cell : cells) cell->fReleaseGraphics();
  topPanel.fReleaseGraphics();
  leftPanel.fReleaseGraphics();
}

}  // namespace game
