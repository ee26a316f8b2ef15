#pragma once

#include <cstdint>

#include "engine/math/vector.h"
#include "game/puzzle/clue.h"
#include "game/puzzle/element.h"

namespace game {

// The clues of the running level, one list per row and per column, and the
// rule that crosses a clue out once its run is opened and the opened cells
// can be given to that clue without guessing. The rule is a heuristic: it
// can cross a clue whose place other pictures would read differently, and
// its behaviour, not that intent, is what the game does.
class GG_NUMBERCROSS {
 public:
  GG_NUMBERCROSS() = default;
  GG_NUMBERCROSS(const GG_NUMBERCROSS&) = delete;
  GG_NUMBERCROSS& operator=(const GG_NUMBERCROSS&) = delete;
  virtual ~GG_NUMBERCROSS() = default;

  // Keeps a view of the cells and replaces both lists by the runs of their
  // solution; locked cells count as not filled.
  void fBuildClues(const GG_CELLS* cells, int32_t columns, int32_t rows);
  void fClear();
  // Null without a cell view or off the grid.
  const GG_ELEMENT* fGetCell(int32_t row, int32_t col) const;
  // After a claim of the cell: crosses out what became settled in its row
  // and its column, again and again while a pass crosses something.
  void fUpdateAfterOpen(int32_t row, int32_t col);

  GG_CLUE_LINES& fGetRowClues() { return rowClues; }
  GG_CLUE_LINES& fGetColumnClues() { return columnClues; }

 private:
  // One row or one column seen as positions 0 .. length - 1.
  struct LINE {
    const GG_NUMBERCROSS* owner;
    bool isRow;
    int32_t index;
    int32_t length;
    GG_CLUE_LINE* clues;

    const GG_ELEMENT* fCell(uint32_t position) const;
    uint32_t fFirst(const GG_CLUE& clue) const;
    uint32_t fLast(const GG_CLUE& clue) const;
  };

  LINE fRow(int32_t row);
  LINE fColumn(int32_t col);
  void fBuildLine(LINE line);
  // The tests of the rule: settled span, longest free stretch, region test,
  // unique longest clue, and one pass over a line.
  static bool fSettled(const LINE& line, uint32_t first, uint32_t last);
  static int32_t fFreeStretch(const LINE& line, uint32_t first, uint32_t last);
  static bool fRegionTest(const LINE& line, const GG_CLUE& clue);
  static const GG_CLUE* fUniqueLongest(const LINE& line);
  static bool fPass(const LINE& line);

  GG_CLUE_LINES rowClues;
  GG_CLUE_LINES columnClues;
  ZAN::ZS_POINT size;
  const GG_CELLS* cells = nullptr;
};

}  // namespace game
