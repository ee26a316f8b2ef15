/*
 * Turns the solution into clues for each row and column, and crosses clues out as cells are
 * opened. LINE lets the same code serve both directions by mapping a position to a row or a
 * column. fBuildClues has to run first; after each claim fUpdateAfterOpen runs fPass over the two
 * lines through the cell, and fPass decides with the settled, region and longest tests. The cells
 * are only viewed, never owned, and the lists built here carry the crossed state from one claim to
 * the next.
 */
#include "game/puzzle/number_cross.h"

#include <algorithm>

namespace game {

namespace {

void fCross(GG_CLUE& clue) {
  clue.crossed = 1;
  clue.crossPending = 1;
}

}  // namespace

const GG_ELEMENT* GG_NUMBERCROSS::LINE::fCell(uint32_t position) const {
  const int32_t p = static_cast<int32_t>(position);
  return isRow ? owner->fGetCell(index, p) : owner->fGetCell(p, index);
}

uint32_t GG_NUMBERCROSS::LINE::fFirst(const GG_CLUE& clue) const {
  return static_cast<uint32_t>(isRow ? clue.firstCol : clue.firstRow);
}

uint32_t GG_NUMBERCROSS::LINE::fLast(const GG_CLUE& clue) const {
  return static_cast<uint32_t>(isRow ? clue.lastCol : clue.lastRow);
}

GG_NUMBERCROSS::LINE GG_NUMBERCROSS::fRow(int32_t row) {
  // The line points into the clue lists and the index is not checked, so callers pass one in range
  // and drop the line before the lists are rebuilt.
  return {this, true, row, size.x, &rowClues[static_cast<size_t>(row)]};
}

GG_NUMBERCROSS::LINE GG_NUMBERCROSS::fColumn(int32_t col) {
  return {this, false, col, size.y, &columnClues[static_cast<size_t>(col)]};
}

void GG_NUMBERCROSS::fBuildClues(const GG_CELLS* newCells, int32_t columns, int32_t rows) {
  // Clearing first matters: resizing alone would keep the old clues in lines that exist in both
  // grids.
  fClear();
  cells = newCells;
  size.fSet(columns, rows);
  rowClues.resize(static_cast<size_t>(std::max(rows, 0)));
  columnClues.resize(static_cast<size_t>(std::max(columns, 0)));
  for (int32_t row = 0; row < rows; ++row) fBuildLine(fRow(row));
  for (int32_t col = 0; col < columns; ++col) fBuildLine(fColumn(col));
}

void GG_NUMBERCROSS::fBuildLine(LINE line) {
  bool previousFilled = false;
  for (int32_t p = 0; p < line.length; ++p) {
    const GG_ELEMENT* cell = line.fCell(static_cast<uint32_t>(p));
    const bool filled = cell != nullptr && cell->fIsFilled();
    // A filled cell after an unfilled one starts a clue, and the next filled ones extend it.
    // Filled positions 1, 2 and 4 give a clue of length 2 over 1 to 2 and one of length 1 at 4.
    if (filled && !previousFilled) {
      auto clue = std::make_unique<GG_CLUE>();
      clue->firstRow = clue->lastRow = line.isRow ? line.index : p;
      clue->firstCol = clue->lastCol = line.isRow ? p : line.index;
      clue->length = 1;
      line.clues->push_back(std::move(clue));
    } else if (filled) {
      GG_CLUE& clue = *line.clues->back();
      (line.isRow ? clue.lastCol : clue.lastRow) += 1;
      clue.length += 1;
    }
    previousFilled = filled;
  }
  if (line.clues->empty()) {
    // A line without filled cells gets one clue spanning all of it, so that no line's list stays
    // empty.
    auto clue = std::make_unique<GG_CLUE>();
    clue->firstRow = line.isRow ? line.index : 0;
    clue->lastRow = line.isRow ? line.index : line.length - 1;
    clue->firstCol = line.isRow ? 0 : line.index;
    clue->lastCol = line.isRow ? line.length - 1 : line.index;
    line.clues->push_back(std::move(clue));
  }
}

void GG_NUMBERCROSS::fClear() {
  rowClues.clear();
  columnClues.clear();
}

const GG_ELEMENT* GG_NUMBERCROSS::fGetCell(int32_t row, int32_t col) const {
  if (cells == nullptr || col < 0 || col >= size.x || row < 0 || row >= size.y) return nullptr;
  const size_t index = static_cast<size_t>(col) + static_cast<size_t>(row) * static_cast<size_t>(size.x);
  // The size test also covers a cell list that was emptied while this view of it is still held.
  return index < cells->size() ? (*cells)[index].get() : nullptr;
}

bool GG_NUMBERCROSS::fSettled(const LINE& line, uint32_t first, uint32_t last) {
  bool metFilled = false;
  uint32_t opened = 0;
  for (uint32_t p = first; p <= last && p < static_cast<uint32_t>(line.length); ++p) {
    const GG_ELEMENT* cell = line.fCell(p);
    if (cell == nullptr) continue;
    if (cell->fIsFilled()) {
      if (!cell->fIsOpened()) return false;
      metFilled = true;
    }
    if (cell->fIsOpened()) ++opened;
  }
  // With a filled cell in the span, it is enough that all filled ones are opened; unopened empty
  // cells do not matter. A span without any counts as settled only when every cell is opened, 5 of
  // 5 for a line of 5.
  return metFilled || opened == last - first + 1;
}

int32_t GG_NUMBERCROSS::fFreeStretch(const LINE& line, uint32_t first, uint32_t last) {
  int32_t run = 0;
  int32_t best = 0;
  for (uint32_t p = first; p <= last && p < static_cast<uint32_t>(line.length); ++p) {
    const GG_ELEMENT* cell = line.fCell(p);
    if (cell == nullptr) continue;
    if (!cell->fIsOpened()) {
      ++run;
    } else if (cell->fIsFilled()) {
      // A known filled cell needs a free separator on either side.
      best = std::max(best, run - 1);
      // Starting at -1 uses up the next free cell as the separator. Two free cells, an opened
      // filled one and two more free ones give 1 on either side, so the result is 1.
      run = -1;
    } else {
      best = std::max(best, run);
      run = 0;
    }
  }
  return std::max(run, best);
}

bool GG_NUMBERCROSS::fRegionTest(const LINE& line, const GG_CLUE& clue) {
  const int32_t length = clue.length;
  // True when a second run of this length has no room on at least one side. For a run of 2 at 4 to
  // 5 in a line of 10, the regions are 7 to 9 and 0 to 2; if all of those are unopened, both have
  // room and the test fails. A run at 8 to 9 gives 11, past the end, and passes.
  const int32_t afterStart = static_cast<int32_t>(line.fFirst(clue)) + length + 1;
  if (afterStart > line.length - 1) return true;
  if (fFreeStretch(line, static_cast<uint32_t>(afterStart), static_cast<uint32_t>(line.length - 1)) < length) {
    return true;
  }
  // Signed: a run that starts in the first two cells leaves no region before it.
  const int32_t beforeEnd = static_cast<int32_t>(line.fLast(clue)) - length - 1;
  if (beforeEnd < 0) return true;
  return fFreeStretch(line, 0, static_cast<uint32_t>(beforeEnd)) < length;
}

const GG_CLUE* GG_NUMBERCROSS::fUniqueLongest(const LINE& line) {
  const GG_CLUE_LINE& clues = *line.clues;
  if (clues.empty()) return nullptr;
  const GG_CLUE* longest = clues.front().get();
  for (const auto& clue : clues) {
    if (static_cast<uint32_t>(clue->length) > static_cast<uint32_t>(longest->length)) longest = clue.get();
  }
  for (const auto& clue : clues) {
    // A tie for the longest gives null: lengths 3, 1, 3 have no unique longest, while 2, 4, 1 have
    // the 4. A line's only clue always qualifies.
    if (clue.get() != longest && clue->length == longest->length) return nullptr;
  }
  return longest;
}

bool GG_NUMBERCROSS::fPass(const LINE& line) {
  GG_CLUE_LINE& clues = *line.clues;
  if (fSettled(line, 0, static_cast<uint32_t>(line.length - 1))) {
    for (const auto& clue : clues) {
      if (!clue->crossed) fCross(*clue);
    }
    // False although clues may have been crossed: the line is finished, and another pass could add
    // nothing.
    return false;
  }
  const GG_CLUE* unique = fUniqueLongest(line);
  const size_t n = clues.size();
  bool crossedAny = false;
  for (size_t i = 0; i < n; ++i) {
    GG_CLUE& clue = *clues[i];
    if (clue.crossed || !fSettled(line, line.fFirst(clue), line.fLast(clue))) continue;
    const bool region = fRegionTest(line, clue);
    const GG_CLUE* previous = i > 0 ? clues[i - 1].get() : nullptr;
    const GG_CLUE* next = i + 1 < n ? clues[i + 1].get() : nullptr;
    const auto shorter = [&clue](const GG_CLUE* other) {
      return other != nullptr && static_cast<uint32_t>(other->length) < static_cast<uint32_t>(clue.length);
    };
    // A neighbour crossed earlier in this pass counts already, so crossing spreads forwards at
    // once, while spreading backwards takes another pass.
    const bool neighbourCrossed = (previous && previous->crossed) || (next && next->crossed);
    if (&clue == unique || (region && (i == 0 || i == n - 1)) || neighbourCrossed ||
        (region && (shorter(previous) || shorter(next)))) {
      fCross(clue);
      crossedAny = true;
    }
  }
  return crossedAny;
}

void GG_NUMBERCROSS::fUpdateAfterOpen(int32_t row, int32_t col) {
  // fRow and fColumn index the lists unchecked, so positions off the grid must stop here.
  if (row < 0 || row >= size.y || col < 0 || col >= size.x) return;
  bool changed = true;
  // This ends because a pass returns true only after crossing a clue, and crossed clues are
  // skipped from then on.
  while (changed) {
    const bool rowChanged = fPass(fRow(row));
    const bool columnChanged = fPass(fColumn(col));
    changed = rowChanged || columnChanged;
  }
}

}  // namespace game
