// Crossing out: the rule's own examples, then the rule against a reference
// that finds room for a run by trying every placement, on every short line
// under every order of opening and on random longer ones.

#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <random>
#include <string>
#include <vector>

#include "game/puzzle/number_cross.h"

namespace game::test {
namespace {

// One line as a grid of one row or one column: '#' filled, '.' empty,
// '+' locked.
class LINE_GRID {
 public:
  LINE_GRID(const std::string& line, bool asRow) : asRow(asRow), length(static_cast<int>(line.size())) {
    for (int p = 0; p < length; ++p) {
      auto cell = std::make_unique<GG_ELEMENT>();
      const int32_t type = line[p] == '#' ? GG_CELL_FILLED : line[p] == '+' ? GG_CELL_LOCKED : GG_CELL_EMPTY;
      cell->fInit(type, asRow ? 0 : p, asRow ? p : 0);
      cells.push_back(std::move(cell));
    }
    clues.fBuildClues(&cells, asRow ? length : 1, asRow ? 1 : length);
  }

  // A claim of the cell at p, right or wrong, and the update after it.
  void fOpen(int p, bool right) {
    GG_ELEMENT& cell = *cells[p];
    const bool fill = cell.fIsFilled() == right;
    ASSERT_NE(fill ? cell.fClaimFilled(0) : cell.fClaimEmpty(0), 0) << p;
    clues.fUpdateAfterOpen(cell.fGetRow(), cell.fGetCol());
  }
  GG_CLUE_LINE& fLine() { return asRow ? clues.fGetRowClues()[0] : clues.fGetColumnClues()[0]; }
  // '1' for each crossed clue of the line, '0' for the others.
  std::string fCrossed() {
    std::string crossed;
    for (const auto& clue : fLine()) crossed += clue->crossed ? '1' : '0';
    return crossed;
  }
  bool fOpened(int p) const { return cells[p]->fIsOpened(); }

  bool asRow;
  int length;
  GG_CELLS cells;
  GG_NUMBERCROSS clues;
};

int fPosition(char c) { return c <= '9' ? c - '0' : c - 'a' + 10; }

TEST(CrossingOut, CluesAreTheRunsOfFilledCells) {
  struct CASE {
    const char* line;
    std::vector<std::pair<int, int>> runs;  // first, length
  };
  const CASE cases[] = {
      {"###..#....", {{0, 3}, {5, 1}}},
      {"##+##", {{0, 2}, {3, 2}}},  // a locked cell separates runs
      {".....", {{0, 0}}},          // a line without filled cells
      {"++.", {{0, 0}}},
      {"..##", {{2, 2}}},
  };
  for (const CASE& c : cases) {
    for (bool asRow : {true, false}) {
      LINE_GRID grid(c.line, asRow);
      std::vector<std::pair<int, int>> runs;
      for (const auto& clue : grid.fLine()) {
        const int first = asRow ? clue->firstCol : clue->firstRow;
        const int last = asRow ? clue->lastCol : clue->lastRow;
        EXPECT_EQ(last - first + 1, clue->length == 0 ? grid.length : clue->length) << c.line;
        runs.emplace_back(first, clue->length);
      }
      EXPECT_EQ(runs, c.runs) << c.line << (asRow ? " row" : " column");
    }
  }
}

TEST(CrossingOut, ExamplesCrossWhatTheOpenedCellsSettle) {
  struct STEP {
    const char* opens;  // positions in order; '!' before one makes its claim wrong
    const char* crossed;
  };
  struct CASE {
    const char* name;
    const char* line;
    std::vector<STEP> steps;
  };
  const CASE cases[] = {
      {"unique longest first, the rest when the line is done", "###..#....", {{"012", "10"}, {"5", "11"}}},
      {"room on both sides, then none after the last", "##...##...", {{"56", "00"}, {"89", "01"}, {"01", "11"}}},
      {"a blank line waits for every cell", ".....", {{"0123", "0"}, {"4", "1"}}},
      {"locked cells count as opened", "..+..", {{"013", "0"}, {"4", "1"}}},
      {"a wrong claim opens too", "#....", {{"!0", "1"}}},
      {"a wrong claim settles a span", "##.##.....", {{"3!4", "00"}, {"9876", "01"}}},
      {"unique longest where neither side is short", "....###....#", {{"456", "10"}}},
      {"equal longest are not crossed by that rule", "....##....##", {{"45", "00"}}},
      {"no room after the run: nothing beyond the last column", "##...##", {{"56", "01"}}},
      {"no room before the run: first column", "#...#.#", {{"0", "100"}}},
      {"no room before the run: second column", ".##..##.", {{"12", "10"}}},
      {"a crossed neighbour crosses a settled clue, guessed or not",
       "#...#.#",
       {{"0", "100"}, {"4", "110"}, {"6", "111"}}},
      {"room on both sides keeps it", "..##...##...", {{"78", "00"}}},
      {"a shorter neighbour with no room on one side", "#.##....##", {{"23", "010"}}},
  };
  for (const CASE& c : cases) {
    for (bool asRow : {true, false}) {
      SCOPED_TRACE(std::string(c.name) + ": " + c.line + (asRow ? " as a row" : " as a column"));
      LINE_GRID grid(c.line, asRow);
      for (const STEP& step : c.steps) {
        for (const char* o = step.opens; *o != '\0'; ++o) {
          const bool wrong = *o == '!';
          if (wrong) ++o;
          grid.fOpen(fPosition(*o), !wrong);
        }
        EXPECT_EQ(grid.fCrossed(), step.crossed) << "after " << step.opens;
      }
    }
  }
}

// Far along a long line the room before a run is still looked at: the
// second of two runs of 2 keeps its clue while either side has room.
TEST(CrossingOut, ALongLineLooksForRoomBeforeARunFarAlongIt) {
  std::string line(1100, '.');
  line.replace(1090, 2, "##");
  line.replace(1095, 2, "##");
  LINE_GRID grid(line, true);
  grid.fOpen(1095, true);
  grid.fOpen(1096, true);
  EXPECT_EQ(grid.fCrossed(), "00");
  grid.fOpen(1098, true);
  grid.fOpen(1099, true);
  EXPECT_EQ(grid.fCrossed(), "01");
}

// The same rules as the game's, except that the room for another run of a
// clue's length is found by trying every placement: a run needs unopened
// cells, and an opened filled cell next to it takes its separator.
class REFERENCE {
 public:
  explicit REFERENCE(const std::string& line) : line(line), opened(line.size()) {
    for (size_t p = 0; p < line.size(); ++p) {
      opened[p] = line[p] == '+';
      if (line[p] != '#') continue;
      if (p == 0 || line[p - 1] != '#') clues.push_back({static_cast<int>(p), static_cast<int>(p) - 1, 0, false});
      ++clues.back().last;
      ++clues.back().length;
    }
    // A line without filled cells: one clue of no length over all of it.
    if (clues.empty()) clues.push_back({0, static_cast<int>(line.size()) - 1, 0, false});
  }

  void fOpen(int p) {
    opened[p] = true;
    while (fPass()) {
    }
  }
  std::string fCrossed() const {
    std::string crossed;
    for (const CLUE& clue : clues) crossed += clue.crossed ? '1' : '0';
    return crossed;
  }

 private:
  struct CLUE {
    int first;
    int last;
    int length;
    bool crossed;
  };

  bool fFilledOpen(int p) const { return line[p] == '#' && opened[p]; }
  bool fSettled(int a, int b) const {
    bool filled = false;
    int open = 0;
    for (int p = a; p <= b; ++p) {
      if (line[p] == '#' && !opened[p]) return false;
      filled |= line[p] == '#';
      open += opened[p];
    }
    return filled || open == b - a + 1;
  }
  bool fRoomFor(int a, int b, int length) const {
    for (int s = a; s + length - 1 <= b; ++s) {
      bool free = true;
      for (int p = s; p < s + length; ++p) free &= !opened[p];
      if (s - 1 >= a && fFilledOpen(s - 1)) free = false;
      if (s + length <= b && fFilledOpen(s + length)) free = false;
      if (free) return true;
    }
    return false;
  }
  bool fRegion(const CLUE& clue) const {
    const int n = static_cast<int>(line.size());
    const int afterStart = clue.first + clue.length + 1;
    if (afterStart > n - 1 || !fRoomFor(afterStart, n - 1, clue.length)) return true;
    const int beforeEnd = clue.last - clue.length - 1;
    return beforeEnd < 0 || !fRoomFor(0, beforeEnd, clue.length);
  }
  int fUnique() const {
    int best = 0;
    for (size_t i = 0; i < clues.size(); ++i) best = clues[i].length > clues[best].length ? static_cast<int>(i) : best;
    for (size_t i = 0; i < clues.size(); ++i) {
      if (static_cast<int>(i) != best && clues[i].length == clues[best].length) return -1;
    }
    return best;
  }
  bool fPass() {
    const int n = static_cast<int>(clues.size());
    if (fSettled(0, static_cast<int>(line.size()) - 1)) {
      for (CLUE& clue : clues) clue.crossed = true;
      return false;
    }
    bool crossedAny = false;
    for (int i = 0; i < n; ++i) {
      CLUE& clue = clues[i];
      if (clue.crossed || !fSettled(clue.first, clue.last)) continue;
      const bool region = fRegion(clue);
      const bool previousCrossed = i > 0 && clues[i - 1].crossed;
      const bool nextCrossed = i < n - 1 && clues[i + 1].crossed;
      const bool shorterNeighbour =
          (i > 0 && clues[i - 1].length < clue.length) || (i < n - 1 && clues[i + 1].length < clue.length);
      if (i == fUnique() || (region && (i == 0 || i == n - 1)) || previousCrossed || nextCrossed ||
          (region && shorterNeighbour)) {
        clue.crossed = true;
        crossedAny = true;
      }
    }
    return crossedAny;
  }

  std::string line;
  std::vector<bool> opened;
  std::vector<CLUE> clues;
};

// Opens the line's claimable cells in the given order, comparing every step
// with the reference and checking what crossing must never do.
void fCheckOrder(const std::string& line, const std::vector<int>& order, bool asRow, std::mt19937& chance) {
  LINE_GRID grid(line, asRow);
  REFERENCE reference(line);
  std::string before = grid.fCrossed();
  for (int p : order) {
    grid.fOpen(p, chance() % 2 == 0);
    reference.fOpen(p);
    const std::string crossed = grid.fCrossed();
    ASSERT_EQ(crossed, reference.fCrossed()) << line << (asRow ? " row" : " column") << " after opening " << p;
    for (size_t i = 0; i < crossed.size(); ++i) {
      ASSERT_FALSE(before[i] == '1' && crossed[i] == '0') << line << ": clue " << i << " uncrossed";
      GG_CLUE& clue = *grid.fLine()[i];
      // Only a newly crossed clue asks its panel for a cross-out, which
      // the panel then clears.
      ASSERT_EQ(clue.crossPending != 0, before[i] == '0' && crossed[i] == '1') << line << ": clue " << i;
      clue.crossPending = 0;
      if (crossed[i] == '0') continue;
      const int first = asRow ? clue.firstCol : clue.firstRow;
      const int last = asRow ? clue.lastCol : clue.lastRow;
      for (int q = first; q <= last; ++q) {
        ASSERT_TRUE(line[q] != '#' || grid.fOpened(q)) << line << ": clue " << i << " crossed before cell " << q;
      }
    }
    before = crossed;
  }
  // All claimable cells are open now: every clue is done. (A line that
  // holds only locked cells is never claimed, so never crossed.)
  if (!order.empty()) {
    ASSERT_EQ(before, std::string(before.size(), '1')) << line;
  }
}

TEST(CrossingOut, MatchesTheReferenceOnEveryShortLineInEveryOrder) {
  std::mt19937 chance(7);
  for (int length = 1; length <= 6; ++length) {
    std::string line(static_cast<size_t>(length), '.');
    int patterns = 1;
    for (int i = 0; i < length; ++i) patterns *= 3;
    for (int pattern = 0; pattern < patterns; ++pattern) {
      std::vector<int> order;
      for (int p = 0, code = pattern; p < length; ++p, code /= 3) {
        line[p] = "#.+"[code % 3];
        if (line[p] != '+') order.push_back(p);
      }
      do {
        for (bool asRow : {true, false}) {
          fCheckOrder(line, order, asRow, chance);
          if (testing::Test::HasFatalFailure()) return;
        }
      } while (std::next_permutation(order.begin(), order.end()));
    }
  }
}

TEST(CrossingOut, MatchesTheReferenceOnRandomLongerLines) {
  std::mt19937 chance(2026);
  for (int round = 0; round < 3000; ++round) {
    const int length = 7 + static_cast<int>(chance() % 9);
    std::string line;
    std::vector<int> order;
    for (int p = 0; p < length; ++p) {
      const unsigned pick = chance() % 10;
      line += pick < 5 ? '#' : pick < 9 ? '.' : '+';
      if (line.back() != '+') order.push_back(p);
    }
    std::shuffle(order.begin(), order.end(), chance);
    fCheckOrder(line, order, round % 2 == 0, chance);
    if (testing::Test::HasFatalFailure()) return;
  }
}

}  // namespace
}  // namespace game::test
