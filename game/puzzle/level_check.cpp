/*
 * Checks a level document step by step and derives the grid's measurements from it. fCheckLevel
 * drives the work: fReadSettings turns the attribute texts into numbers, fCheckSizes tests their
 * ranges, fAxisSize then works out each axis, and the cell list is counted last. Each step relies
 * on the ones before it, since the size formula and the casts to int need numbers already known to
 * be in range. The first failure leaves one line in the reason and ends the check. Results gather
 * in a local geometry and reach the caller only when nothing was refused.
 */
#include "game/puzzle/level_check.h"

#include <climits>
#include <cmath>
#include <cstdint>
#include <cstdio>

#include "engine/math/value_text.h"
#include "game/puzzle/cell_state.h"

namespace game {

using namespace ZAN;

namespace {

// The attribute texts quoted in reasons.
std::string fQuoted(pugi::xml_attribute attribute) {
  return std::string(attribute.name()) + " \"" + attribute.value() + "\"";
}

// A whole number >= 0; values beyond 32 bits saturate (the count is clamped
// to the filled cells anyway).
bool fReadCount(const char* text, uint32_t& count) {
  // An attribute that is present but empty is refused here; without this test the loop would not
  // run and the text would read as 0.
  if (*text == '\0') return false;
  uint64_t value = 0;
  for (const char* c = text; *c != '\0'; ++c) {
    // Only bare digits pass, so "-1", "+1", " 3" and "12x" are all refused.
    if (*c < '0' || *c > '9') return false;
    value = value * 10 + static_cast<uint64_t>(*c - '0');
    // Clamping after each digit keeps the next multiplication by 10 far inside 64 bits, however
    // long the text is. "4294967296" ends as 4294967295.
    if (value > UINT32_MAX) value = UINT32_MAX;
  }
  count = static_cast<uint32_t>(value);
  return true;
}

// Compared as doubles, which hold both int limits exactly; NaN fails both comparisons and so does
// not fit.
bool fFitsInt(double value) { return value >= static_cast<double>(INT_MIN) && value <= static_cast<double>(INT_MAX); }

// Reads the six attributes; false with a reason for one that is missing or
// does not hold its numbers.
bool fReadSettings(pugi::xml_node settings, GG_LEVEL_GEOMETRY& g, std::string& reason) {
  // Presence is tested before any parsing, so that a missing attribute gets its own reason instead
  // of being reported as unreadable empty text.
  for (const char* name : {"elSize", "grid", "block", "shiftBlock", "position", "bonuses"}) {
    if (!settings.attribute(name)) {
      reason = std::string("settings has no ") + name;
      return false;
    }
  }
  const auto unreadable = [&](const char* name) {
    reason = fQuoted(settings.attribute(name)) + " does not hold two numbers";
    return false;
  };
  const auto text = [&](const char* name) { return settings.attribute(name).value(); };
  float f[2] = {};
  int i[2] = {};
  if (!fReadFloatTokens(text("elSize"), f, 2)) return unreadable("elSize");
  g.elSize.fSet(f[0], f[1]);
  if (!fReadIntTokens(text("grid"), i, 2)) return unreadable("grid");
  g.grid.fSet(i[0], i[1]);
  if (!fReadIntTokens(text("block"), i, 2)) return unreadable("block");
  g.block.fSet(i[0], i[1]);
  if (!fReadIntTokens(text("shiftBlock"), i, 2)) return unreadable("shiftBlock");
  g.shiftBlock.fSet(i[0], i[1]);
  if (!fReadFloatTokens(text("position"), f, 2)) return unreadable("position");
  g.position.fSet(f[0], f[1]);
  if (!fReadCount(settings.attribute("bonuses").value(), g.bonuses)) {
    reason = fQuoted(settings.attribute("bonuses")) + " is not a whole number of 0 or more";
    return false;
  }
  for (const char* name : kLevelSprites) {
    if (!settings.child(name)) {
      reason = std::string("settings has no ") + name + " sprite";
      return false;
    }
  }
  return true;
}

bool fCheckSizes(pugi::xml_node settings, const GG_LEVEL_GEOMETRY& g, std::string& reason) {
  const auto refuse = [&](const char* name, const char* problem) {
    reason = fQuoted(settings.attribute(name)) + problem;
    return false;
  };
  if (g.grid.x < 1 || g.grid.y < 1) return refuse("grid", " needs at least one column and one row");
  if (g.grid.x > kMaxGridSide || g.grid.y > kMaxGridSide) {
    // The temporary string lives until the call returns, and by then the lambda has copied the
    // text into the reason.
    return refuse("grid", (" has a side of more than " + std::to_string(kMaxGridSide) + " cells").c_str());
  }
  // Infinity would pass the test for being above 0, hence the separate test for finite values.
  const bool cellSizeOk = std::isfinite(g.elSize.x) && std::isfinite(g.elSize.y) && g.elSize.x > 0 && g.elSize.y > 0;
  if (!cellSizeOk) return refuse("elSize", " must be finite and above 0");
  // A block of 0 is allowed and means an axis without blocks; fAxisSize branches on it before it
  // divides.
  if (g.block.x < 0 || g.block.y < 0) return refuse("block", " cannot be negative");
  if (!std::isfinite(g.position.x) || !std::isfinite(g.position.y)) return refuse("position", " must be finite");
  return true;
}

// One axis of the grid area, in pixels before truncation. An axis without
// blocks is one block wide, so that its cells lie between two gaps; with
// blocks that divide the axis this is the plain formula.
float fAxisSize(int32_t cells, int32_t block, float cellSize, int32_t shift, int32_t& blockCount) {
  // A last block that is only partly filled still counts as a whole one. With 7 cells, blocks of
  // 5, cells of 32 pixels and a shift of -4, the count is (7 + 4) / 5 = 2 and the size 5 * 32 * 2
  // - 3 * -4 = 332. The sums use 64 bits because a large block or shift could overflow 32.
  const int64_t span = block != 0 ? block : cells;
  const int64_t count = block != 0 ? (int64_t{cells} + block - 1) / block : 1;
  blockCount = static_cast<int32_t>(count);
  return static_cast<float>(span) * cellSize * static_cast<float>(count) -
         static_cast<float>((count + 1) * int64_t{shift});
}

}  // namespace

int32_t fReadCellType(pugi::xml_node cell) {
  int type = 0;
  // The outcome of the read is ignored: an unreadable type does not refuse the level, and the cell
  // still counts towards the total.
  fReadIntTokens(cell.attribute("type").value(), &type, 1);
  return type;
}

bool fCheckLevel(pugi::xml_node root, GG_LEVEL_GEOMETRY& geometry, pugi::xml_node& cells, std::string& reason) {
  const pugi::xml_node settings = root.child("settings");
  if (!settings) {
    reason = "the level has no settings";
    return false;
  }
  GG_LEVEL_GEOMETRY g;
  // The order matters: the sizes are tested only after every attribute has been read into g.
  if (!fReadSettings(settings, g, reason) || !fCheckSizes(settings, g, reason)) return false;
  const pugi::xml_node list = root.child("gElements");
  if (!list) {
    reason = "the level has no gElements";
    return false;
  }

  for (int axis = 0; axis < 2; ++axis) {
    int32_t& blockCount = axis == 0 ? g.blockCount.x : g.blockCount.y;
    const float size = fAxisSize(g.grid[axis], g.block[axis], g.elSize[axis], g.shiftBlock[axis], blockCount);
    // Written as a negation so that NaN is refused too. The upper bound is 2 to the power 31, as a
    // float cannot hold INT_MAX exactly; below it the cast to int32_t is defined.
    if (!(size >= 1.0f && size < 2147483648.0f)) {
      char text[64];
      std::snprintf(text, sizeof text, "%g", size);
      reason = std::string("the grid area would be ") + text + (axis == 0 ? " pixels wide" : " pixels high");
      return false;
    }
    (axis == 0 ? g.pixelSize.x : g.pixelSize.y) = static_cast<int32_t>(size);
  }
  // Integer halving, as every other size of the grid is an integer.
  g.origin.fSet(g.position.x - static_cast<float>(g.pixelSize.x / 2),
                g.position.y - static_cast<float>(g.pixelSize.y / 2));
  // A negative shift moves the first cell inwards by one gap: an origin of 100 with a shift of -4
  // gives 104.
  g.gridOrigin.fSet(g.origin.x - static_cast<float>(g.shiftBlock.x), g.origin.y - static_cast<float>(g.shiftBlock.y));
  // Every cell corner is taken to an int: the area, its gaps and one cell
  // more on each side must stay inside that range.
  for (int axis = 0; axis < 2; ++axis) {
    // The shift may have either sign, so either origin can be the outer one; the minimum here and
    // the maximum below cover both cases.
    const double low = std::fmin(g.origin[axis], g.gridOrigin[axis]) - g.elSize[axis];
    const double high = std::fmax(g.origin[axis], g.gridOrigin[axis]) + g.pixelSize[axis] + g.elSize[axis];
    if (!fFitsInt(low) || !fFitsInt(high)) {
      reason = fQuoted(settings.attribute("position")) + " puts the grid beyond the integer pixel range";
      return false;
    }
  }

  const int64_t needed = int64_t{g.grid.x} * g.grid.y;
  int64_t count = 0;
  uint32_t filled = 0;
  fForEachCell(list, [&](pugi::xml_node cell) {
    ++count;
    if (fReadCellType(cell) == GG_CELL_FILLED) ++filled;
  });
  // The count must match exactly, because cells are later found by row and column arithmetic
  // alone.
  if (count != needed) {
    reason = "gElements holds " + std::to_string(count) + " cells, the " + std::to_string(g.grid.x) + " x " +
             std::to_string(g.grid.y) + " grid needs " + std::to_string(needed);
    return false;
  }
  if (filled == 0) {
    reason = "gElements holds no filled cell, so the level could never be won";
    return false;
  }
  // This has to wait until the filled cells are counted: 9 bonuses with 5 filled cells become 5.
  if (g.bonuses > filled) g.bonuses = filled;
  // The outputs are written only after the last possible refusal, so a refused level leaves the
  // caller's geometry and cells as they were.
  geometry = g;
  cells = list;
  return true;
}

}  // namespace game
