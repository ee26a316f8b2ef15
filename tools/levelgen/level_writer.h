#pragma once
// Writes the level file the game's level screen reads.

#include <string>

#include "tools/levelgen/pack_reader.h"

namespace tools {

// The four sprite children every level file must hold.
inline constexpr const char* kLevelSprites[] = {"block", "selection", "selection_yes", "selection_no"};

// Bonus cells when the pack does not say: one per ten filled cells, at least one.
int bonusCount(const Level& level);

// The XML text of the level file. Throws PackError when a sprite is not set.
std::string writeLevel(const Level& level);

}  // namespace tools
