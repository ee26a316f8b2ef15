#include "tools/levelgen/line_solver.h"

#include <cstddef>

namespace tools {

namespace {

// Dynamic programme over (cell position, runs placed). A state (i, j) means:
// cells before i are decided, runs 0..j-1 lie among them, and cell i may
// begin something new. O(cells x runs) per line.
class LinePlacements {
 public:
  LinePlacements(const Runs& runs, const std::vector<Knowledge>& line)
      : runs_(runs), line_(line), n_(static_cast<int>(line.size())), k_(static_cast<int>(runs.size())) {
    emptyPrefix_.assign(static_cast<std::size_t>(n_ + 1), 0);
    for (int i = 0; i < n_; ++i) {
      emptyPrefix_[i + 1] = emptyPrefix_[i] + (line_[i] == Knowledge::Empty ? 1 : 0);
    }
    computeSuffixFeasibility();
  }

  bool feasible() const { return completes(0, 0); }

  // Marks, for every cell, whether some full placement fills it or leaves it empty.
  void collect(std::vector<bool>& canFill, std::vector<bool>& canEmpty) const {
    canFill.assign(static_cast<std::size_t>(n_), false);
    canEmpty.assign(static_cast<std::size_t>(n_), false);
    std::vector<int> fillMarks(static_cast<std::size_t>(n_ + 1), 0);
    std::vector<char> reached(static_cast<std::size_t>((n_ + 1) * (k_ + 1)), 0);
    reached[index(0, 0)] = 1;
    for (int i = 0; i < n_; ++i) {
      for (int j = 0; j <= k_; ++j) {
        if (!reached[index(i, j)]) continue;
        if (line_[i] != Knowledge::Filled && completes(i + 1, j)) {
          canEmpty[i] = true;
          reached[index(i + 1, j)] = 1;
        }
        if (j < k_ && runFits(i, j)) {
          const int end = i + runs_[j];
          const int next = end < n_ ? end + 1 : n_;
          if (!completes(next, j + 1)) continue;
          fillMarks[i] += 1;
          fillMarks[end] -= 1;
          if (end < n_) canEmpty[end] = true;
          reached[index(next, j + 1)] = 1;
        }
      }
    }
    int open = 0;
    for (int i = 0; i < n_; ++i) {
      open += fillMarks[i];
      if (open > 0) canFill[i] = true;
    }
  }

 private:
  std::size_t index(int i, int j) const { return static_cast<std::size_t>(i * (k_ + 1) + j); }

  // Run j can start at cell i: it fits, covers no known empty cell and is not
  // followed directly by a known filled cell.
  bool runFits(int i, int j) const {
    const int end = i + runs_[j];
    if (end > n_) return false;
    if (emptyPrefix_[end] - emptyPrefix_[i] != 0) return false;
    return end == n_ || line_[end] != Knowledge::Filled;
  }

  bool completes(int i, int j) const { return suffix_[index(i, j)] != 0; }

  void computeSuffixFeasibility() {
    suffix_.assign(static_cast<std::size_t>((n_ + 1) * (k_ + 1)), 0);
    suffix_[index(n_, k_)] = 1;
    for (int i = n_ - 1; i >= 0; --i) {
      for (int j = k_; j >= 0; --j) {
        bool ok = line_[i] != Knowledge::Filled && completes(i + 1, j);
        if (!ok && j < k_ && runFits(i, j)) {
          const int end = i + runs_[j];
          ok = end == n_ ? j + 1 == k_ : completes(end + 1, j + 1);
        }
        suffix_[index(i, j)] = ok ? 1 : 0;
      }
    }
  }

  const Runs& runs_;
  const std::vector<Knowledge>& line_;
  int n_;
  int k_;
  std::vector<int> emptyPrefix_;
  std::vector<char> suffix_;
};

}  // namespace

bool solveLine(const Runs& runs, std::vector<Knowledge>& line) {
  const LinePlacements placements(runs, line);
  if (!placements.feasible()) return false;
  std::vector<bool> canFill;
  std::vector<bool> canEmpty;
  placements.collect(canFill, canEmpty);
  for (std::size_t i = 0; i < line.size(); ++i) {
    if (line[i] != Knowledge::Unknown) continue;
    if (canFill[i] && !canEmpty[i]) line[i] = Knowledge::Filled;
    if (canEmpty[i] && !canFill[i]) line[i] = Knowledge::Empty;
  }
  return true;
}

}  // namespace tools
