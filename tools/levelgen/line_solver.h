#pragma once
// Line logic: what every placement of a line's runs that agrees with the
// known cells has in common.

#include <cstdint>
#include <vector>

#include "tools/levelgen/puzzle.h"

namespace tools {

enum class Knowledge : std::uint8_t { Unknown, Filled, Empty };

// Places `runs` in every way consistent with the known cells of `line`
// (each run separated by at least one empty cell) and sets each unknown cell
// that is filled in all placements, or empty in all of them.
// Returns false, leaving `line` untouched, when no placement fits.
bool solveLine(const Runs& runs, std::vector<Knowledge>& line);

}  // namespace tools
