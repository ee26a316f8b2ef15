/*
 * Builds one level's XML as a tree in memory and returns it as text, leaving the disk to the
 * caller. The settings element holds sizes and positions as space-separated pairs, followed by one
 * child per required sprite; gElements then lists the cells in the puzzle's row-major order, with
 * no row markers, so a reader needs the grid attribute to split them.
 */
#include "tools/levelgen/level_writer.h"

#include <algorithm>
#include <cmath>
#include <sstream>

#include <pugixml.hpp>

namespace tools {

namespace {

// Default stream formatting writes whole floats without a decimal point, so 40.0f becomes "40".
std::string pair(float a, float b) {
  std::ostringstream text;
  text << a << ' ' << b;
  return text.str();
}

}  // namespace

// A stated 0 is kept, since only negative values mean unset. The division rounds down: 25 filled
// cells give 2, and 7 give 0, raised to 1.
int bonusCount(const Level& level) {
  if (level.bonuses >= 0) return level.bonuses;
  return std::max(1, level.puzzle.filledCount() / 10);
}

std::string writeLevel(const Level& level) {
  const LevelSettings& s = level.settings;
  const Puzzle& puzzle = level.puzzle;
  pugi::xml_document document;
  pugi::xml_node root = document.append_child("level");
  pugi::xml_node settings = root.append_child("settings");
  settings.append_attribute("elSize") = pair(s.cellWidth, s.cellHeight).c_str();
  settings.append_attribute("grid") = pair(static_cast<float>(puzzle.columns), static_cast<float>(puzzle.rows)).c_str();
  settings.append_attribute("block") = pair(static_cast<float>(s.blockX), static_cast<float>(s.blockY)).c_str();
  settings.append_attribute("shiftBlock") = pair(static_cast<float>(s.shiftX), static_cast<float>(s.shiftY)).c_str();
  settings.append_attribute("position") = pair(s.positionX, s.positionY).c_str();
  settings.append_attribute("bonuses") = bonusCount(level);

  for (const char* name : kLevelSprites) {
    const auto sprite = s.sprites.find(name);
    if (sprite == s.sprites.end()) {
      throw PackError(level.origin + ": level \"" + puzzle.name + "\": no sprite set for \"" + name + "\"");
    }
    pugi::xml_node element = settings.append_child(name);
    element.append_child("FILE").text() = sprite->second.c_str();
    // A border tile covers one block and the gaps on both sides of it; the
    // selection marks cover one cell.
    const bool isBlock = std::string(name) == "block";
    // The shift is negative when there are gaps, so subtracting it twice widens the tile: 5 cells
    // of 40 with shift -2 give 200 + 4 = 204.
    const float width = isBlock ? s.blockX * s.cellWidth - 2.0f * s.shiftX : s.cellWidth;
    const float height = isBlock ? s.blockY * s.cellHeight - 2.0f * s.shiftY : s.cellHeight;
    element.append_child("SIZE").text() = pair(width, height).c_str();
  }

  pugi::xml_node cells = root.append_child("gElements");
  for (PuzzleCell cell : puzzle.cells) {
    cells.append_child("c").append_attribute("type") = static_cast<int>(cell);
  }
  std::ostringstream text;
  document.save(text, "  ");
  return text.str();
}

}  // namespace tools
