#pragma once

#include <cstdint>
#include <string>

#include <pugixml.hpp>

#include "engine/math/vector.h"

namespace game {

// The grid's geometry as a level file gives it, and what follows from it.
struct GG_LEVEL_GEOMETRY {
  ZAN::ZS_VECTOR2 position;    // centre of the grid area in logical pixels
  ZAN::ZS_VECTOR2 elSize;      // cell width and height
  ZAN::ZS_POINT shiftBlock;    // shift before each block; negative values open gaps
  ZAN::ZS_POINT block;         // block width in columns, height in rows; 0: no blocks
  ZAN::ZS_POINT grid;          // columns, rows
  uint32_t bonuses = 0;        // bonus cells, at most the filled cells
  ZAN::ZS_POINT blockCount;    // blocks per axis
  ZAN::ZS_VECTOR2 origin;      // top-left corner of the grid area
  ZAN::ZS_VECTOR2 gridOrigin;  // origin - shiftBlock: where cells are placed from
  ZAN::ZS_POINT pixelSize;     // size of the grid area
};

// The longest side a level's grid may have, in cells: far more than a
// picture that fits the screen can use, and it keeps every per-line count
// of the clue rules small.
inline constexpr int32_t kMaxGridSide = 100;

// The sprite children of "settings" that every level file holds.
inline constexpr const char* kLevelSprites[] = {"block", "selection", "selection_yes", "selection_no"};

// Checks a level document whole and derives its geometry. On success the
// geometry is filled and `cells` is the "gElements" element; otherwise
// `reason` says in one line what is wrong and the geometry is left alone.
// An accepted level keeps these promises: 1 to kMaxGridSide cells a side
// and exactly columns x rows cell children, at least one of them filled, no
// more bonus cells than filled cells, a finite positive cell size, a grid area of
// 1 .. INT_MAX pixels per axis, and every cell rectangle inside the int range.
bool fCheckLevel(pugi::xml_node root, GG_LEVEL_GEOMETRY& geometry, pugi::xml_node& cells, std::string& reason);

// A cell child's "type", read as far as it reads as a number (0 without one).
int32_t fReadCellType(pugi::xml_node cell);

// Calls visit(child) for each cell of a "gElements" element in document
// order: every child element counts, whatever its name.
template <typename VISIT>
void fForEachCell(pugi::xml_node cells, VISIT visit) {
  for (pugi::xml_node child = cells.first_child(); child; child = child.next_sibling()) {
    if (child.type() == pugi::node_element) visit(child);
  }
}

}  // namespace game
