#include "tools/levelgen/line_solver.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <string>

namespace tools {
namespace {

std::vector<Knowledge> line(const std::string& text) {
  std::vector<Knowledge> cells;
  for (char c : text) cells.push_back(c == '#' ? Knowledge::Filled : c == '.' ? Knowledge::Empty : Knowledge::Unknown);
  return cells;
}

std::string text(const std::vector<Knowledge>& cells) {
  std::string out;
  for (Knowledge k : cells) out += k == Knowledge::Filled ? '#' : k == Knowledge::Empty ? '.' : '?';
  return out;
}

TEST(LineSolver, DeducesWhatEveryPlacementShares) {
  struct Case {
    Runs runs;
    const char* given;
    const char* expected;
  };
  const Case cases[] = {
      {{3}, "?????", "??#??"},        // overlap of the leftmost and rightmost placement
      {{5}, "?????", "#####"},
      {{}, "????", "...."},           // no runs: every cell empty
      {{1, 1}, "???", "#.#"},
      {{2}, "#????", "##..."},        // a run anchored at the edge
      {{1}, "?#???", ".#..."},
      {{2, 1}, "??.??", "##.??"},     // a known gap forces the long run left
      {{1, 2}, "????#", "??.##"},     // the last filled cell belongs to the last run
      {{1, 1}, "?????", "?????"},     // nothing certain
      {{3, 1}, "?#??#?", "###.#."},  // the single run cannot touch the long one
  };
  for (const Case& c : cases) {
    std::vector<Knowledge> cells = line(c.given);
    ASSERT_TRUE(solveLine(c.runs, cells)) << c.given;
    EXPECT_EQ(text(cells), c.expected) << "runs on " << c.given;
  }
}

TEST(LineSolver, RefusesLinesNoPlacementFits) {
  struct Case {
    Runs runs;
    const char* given;
  };
  const Case cases[] = {{{3}, "?.?.?"}, {{1}, "#.#"}, {{}, "?#?"}, {{2, 2}, "????"}, {{1}, "##?"}};
  for (const Case& c : cases) {
    std::vector<Knowledge> cells = line(c.given);
    EXPECT_FALSE(solveLine(c.runs, cells)) << c.given;
    EXPECT_EQ(text(cells), c.given) << "a refused line stays as it was";
  }
}

// Every line of up to 7 cells, with every clue and every state of knowledge,
// against brute force over all pictures of the line.
TEST(LineSolver, AgreesWithBruteForceOnAllShortLines) {
  auto runsOf = [](unsigned bits, int n) {
    Runs runs;
    bool inRun = false;
    for (int i = 0; i < n; ++i) {
      const bool filled = (bits >> i) & 1u;
      if (filled && inRun) ++runs.back();
      else if (filled) runs.push_back(1);
      inRun = filled;
    }
    return runs;
  };
  for (int n = 1; n <= 7; ++n) {
    const unsigned pictures = 1u << n;
    // Each picture's runs, numbered so that pictures compare by clue cheaply.
    std::vector<Runs> clues;
    std::vector<std::size_t> clueOf(pictures);
    for (unsigned p = 0; p < pictures; ++p) {
      const Runs runs = runsOf(p, n);
      const auto found = std::find(clues.begin(), clues.end(), runs);
      clueOf[p] = static_cast<std::size_t>(found - clues.begin());
      if (found == clues.end()) clues.push_back(runs);
    }
    int states = 1;
    for (int i = 0; i < n; ++i) states *= 3;
    for (std::size_t clue = 0; clue < clues.size(); ++clue) {
      for (int state = 0; state < states; ++state) {
        std::vector<Knowledge> cells(static_cast<std::size_t>(n));
        unsigned knownFilled = 0, knownEmpty = 0;
        for (int i = 0, s = state; i < n; ++i, s /= 3) {
          cells[i] = static_cast<Knowledge>(s % 3);
          if (cells[i] == Knowledge::Filled) knownFilled |= 1u << i;
          if (cells[i] == Knowledge::Empty) knownEmpty |= 1u << i;
        }
        // Brute force: the pictures with these runs that agree with the knowledge.
        unsigned canFill = 0, canEmpty = 0;
        bool any = false;
        for (unsigned p = 0; p < pictures; ++p) {
          if (clueOf[p] != clue || (p & knownFilled) != knownFilled || (p & knownEmpty) != 0) continue;
          any = true;
          canFill |= p;
          canEmpty |= ~p & (pictures - 1);
        }
        std::vector<Knowledge> solved = cells;
        ASSERT_EQ(solveLine(clues[clue], solved), any) << "n=" << n << " clue " << clue << " state " << state;
        if (!any) continue;
        for (int i = 0; i < n; ++i) {
          const bool f = (canFill >> i) & 1u;
          const bool e = (canEmpty >> i) & 1u;
          const Knowledge expected = f && !e ? Knowledge::Filled : e && !f ? Knowledge::Empty : Knowledge::Unknown;
          ASSERT_EQ(solved[i], expected) << "n=" << n << " state " << state << " cell " << i;
        }
      }
    }
  }
}

}  // namespace
}  // namespace tools
