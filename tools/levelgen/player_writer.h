#pragma once
// Writes the template player's level lists from the packs' puzzles.

#include <string>
#include <vector>

#include "tools/levelgen/pack_reader.h"

namespace tools {

// Pack p's level i gets the id 100 * p + i: ids run on within a pack (the
// game opens id + 1 after a win) and stay unique across packs (the tutorial
// names levels by id alone). A pack may hold at most this many levels.
inline constexpr int kLevelIdsPerPack = 100;

// The template's text with its `packs` element replaced by one `pack` per
// entry of `packs` (the pack id is its index), each listing its levels in
// order; only the first level of pack 0 is open. Throws PackError when the
// template does not parse or has no `packs` element, or a pack holds too
// many levels.
std::string writePlayer(const std::string& templateText, const std::vector<std::vector<Level>>& packs);

}  // namespace tools
