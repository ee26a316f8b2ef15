#pragma once

#include <string>

namespace game {

class GG_ELEMENT;

// Everything the grid and its cells ask of the level that runs them: the
// rules of a claim, the win check after a line and the click sounds. The
// level screen implements it; tests fake it.
class GG_GRID_OWNER {
 public:
  virtual ~GG_GRID_OWNER() = default;

  // A claim that matched the cell's solution.
  virtual void fOnCorrectClaim(GG_ELEMENT* cell) = 0;
  // A claim that did not; the cell shows its true state anyway.
  virtual void fOnWrongClaim(GG_ELEMENT* cell) = 0;
  // Once after every applied line.
  virtual void fCheckWin() = 0;
  // A sound of the game's "sounds" group, by name.
  virtual void fPlaySound(const std::string& name) = 0;
};

}  // namespace game
