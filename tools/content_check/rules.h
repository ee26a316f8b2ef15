#pragma once

#include <map>
#include <string>

namespace tools {

class Report;
class Tree;

// Every rule adds a fault line per problem it finds in the running game's
// tree; each reads through the game's and the engine's own readers.

// Keys in every language (those the game asked for in vain included, key ->
// asker), repeated keys, conversions per language and per caller, glyphs of
// every font.
void checkStrings(const Tree& tree, const std::map<std::string, std::string>& askedKeys, Report& report);
// Each level of each pack: read by the game's reader, one solution, sizes,
// bonuses, the one cell size, the 1024 x 768 screen; pack ids and lists.
void checkLevels(const Tree& tree, Report& report);
// The windows the game opens, their classes, modality, grids and sounds.
void checkWindows(const Tree& tree, Report& report);
// The edition, the loading screen, names in groups, the template player,
// the store.
void checkTree(const Tree& tree, Report& report);

}  // namespace tools
