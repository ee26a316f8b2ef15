#pragma once
// Reads pack sources: settings lines and text-art puzzles.
//
//   # a comment
//   cell 40 40                      cell width and height in pixels
//   block 5 5                       cells per block (the grid must be a multiple)
//   shift -2 -2                     shift before each block; negative opens gaps
//   position 600 430                centre of the grid area
//   sprite selection_yes <resource> the four sprites every level file names
//   level <name> [bonuses <n>]      a puzzle follows, one text row per grid row:
//   ..#..                           '#' filled, '.' empty, '+' locked
//                                   a blank line or the end of the file ends it
//
// Settings apply to every later level; a file may start from settings read
// before it (a shared layout file).

#include <map>
#include <stdexcept>
#include <string>
#include <vector>

#include "tools/levelgen/puzzle.h"

namespace tools {

struct LevelSettings {
  float cellWidth = 40;
  float cellHeight = 40;
  int blockX = 5;
  int blockY = 5;
  int shiftX = -2;
  int shiftY = -2;
  float positionX = 512;
  float positionY = 384;
  std::map<std::string, std::string> sprites;  // level child element -> image resource
};

struct Level {
  Puzzle puzzle;
  LevelSettings settings;
  int bonuses = -1;  // -1: derived from the number of filled cells
  std::string origin;  // "file:line" of the level line, for messages
};

struct PackError : std::runtime_error {
  using std::runtime_error::runtime_error;
};

// Reads `text` (named `source` in messages). Settings lines change
// `settings`, which the caller may pass on to the next file.
std::vector<Level> readPack(const std::string& text, const std::string& source, LevelSettings& settings);

}  // namespace tools
