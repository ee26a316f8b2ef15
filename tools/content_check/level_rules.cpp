/*
 * Checks that the pack list, the default player's levels, the level files, the browser grids, the
 * trophies and the tutorial agree with each other, and reports each mismatch as a fault without
 * stopping. checkLevels first gathers the cell art size and the tile counts, then checks the pack
 * ids, then walks the levels of each pack. That walk records each level's grid by id, so the
 * tutorial check, which looks cells up there, has to come after it. An empty size or a tile count
 * of -1 means the source could not be read and switches off the comparisons that need it.
 */
#include <cstdio>
#include <map>
#include <set>
#include <string>

#include "game/app/game.h"
#include "game/app/game_config.h"
#include "game/app/game_services.h"
#include "game/app/level_progress.h"
#include "game/app/pack_info.h"
#include "game/app/pack_progress.h"
#include "game/app/trophy_list.h"
#include "game/puzzle/level_check.h"
#include "tools/content_check/report.h"
#include "tools/content_check/rules.h"
#include "tools/content_check/tree.h"
#include "tools/levelgen/grid_solver.h"

namespace tools {

namespace {

const char* const kPacksFile = "data/share/main/other packs_description.xml";
const char* const kEffectsFile = "data/share/main/GameProcess effects.xml";
const char* const kLevelGridWindow = "Levels";
// Tile n shows pack n.
const char* const kPackGridWindow = "Packs";
// The fault text for a grid that does not fit spells these two numbers out, so it has to change
// with them.
const int kScreenWidth = 1024;
const int kScreenHeight = 768;

// Sizes are compared as this text. %g drops trailing zeros, so "64 64" and "64.0 64.0" both become
// 64x64.
std::string pairText(float x, float y) {
  char text[64];
  std::snprintf(text, sizeof text, "%gx%g", x, y);
  return text;
}

// The size every cell's art is drawn at: the open-cell templates' SIZE.
std::string cellArtSize(const Tree& tree, Report& report) {
  const pugi::xml_document* effects = tree.xml(kEffectsFile);
  if (!effects) return "";
  std::string size;
  // The first template with a readable SIZE sets the measure and later ones must match it: with 64
  // 64, 64 64 and 60 64 the fault names "locked". A missing template yields empty text, reads no
  // numbers and is skipped.
  for (const char* name : {"yes", "no", "locked"}) {
    float x = 0, y = 0;
    const std::string text = effects->document_element().child("effect_open_cell").child(name).child_value("SIZE");
    if (std::sscanf(text.c_str(), "%f %f", &x, &y) != 2) continue;
    const std::string thisSize = pairText(x, y);
    if (size.empty()) size = thisSize;
    if (thisSize != size)
      report.fault(kEffectsFile, std::string("cell art \"") + name + "\" is " + thisSize + ", not " + size, kEffectsFile);
  }
  return size;
}

// The puzzle a level file holds, as the level generator knows it.
Puzzle puzzleOf(pugi::xml_node cells, const game::GG_LEVEL_GEOMETRY& geometry) {
  Puzzle puzzle;
  puzzle.columns = geometry.grid.x;
  puzzle.rows = geometry.grid.y;
  game::fForEachCell(cells, [&](pugi::xml_node cell) {
    const int32_t type = game::fReadCellType(cell);
    // A type that is neither filled nor locked counts as empty. Cells are stored in the order of
    // the walk.
    puzzle.cells.push_back(type == static_cast<int32_t>(PuzzleCell::Filled)   ? PuzzleCell::Filled
                           : type == static_cast<int32_t>(PuzzleCell::Locked) ? PuzzleCell::Locked
                                                                              : PuzzleCell::Empty);
  });
  return puzzle;
}

// The grid of a level that opened, by level id.
using LevelGrids = std::map<int32_t, ZAN::ZS_POINT>;

// The grid is an output, set once the game accepts the file. A missing or refused file returns
// early and leaves the caller's value as it was, because the later checks need the geometry.
void checkLevel(const std::string& resource, const std::string& namedBy, const std::string& cellSize,
                const Tree& tree, Report& report, ZAN::ZS_POINT& grid) {
  const pugi::xml_document* document = tree.xml(resource);
  if (!document) {
    report.fault(resource, "missing or not well-formed", namedBy);
    return;
  }
  // The game's own check of a level file, which the level screen runs.
  game::GG_LEVEL_GEOMETRY geometry;
  pugi::xml_node cells;
  std::string reason;
  if (!game::fCheckLevel(document->document_element(), geometry, cells, reason)) {
    report.fault(resource, "refused: " + reason, namedBy);
    return;
  }
  grid = geometry.grid;
  const Puzzle puzzle = puzzleOf(cells, geometry);
  const int filled = puzzle.filledCount();
  // A level without the attribute reads as 0 bonuses and passes.
  const int bonuses = document->document_element().child("settings").attribute("bonuses").as_int();
  if (bonuses > filled)
    report.fault(resource, std::to_string(bonuses) + " bonuses for " + std::to_string(filled) + " filled cells", namedBy);
  const std::string size = pairText(geometry.elSize.x, geometry.elSize.y);
  if (!cellSize.empty() && size != cellSize)
    report.fault(resource, "elSize " + size + " is not the cell art's " + cellSize, kEffectsFile);
  const float right = geometry.origin.x + static_cast<float>(geometry.pixelSize.x);
  const float bottom = geometry.origin.y + static_cast<float>(geometry.pixelSize.y);
  // Touching the edge is allowed: an origin of 512 with 512 pixels ends at 1024 and fits, one
  // pixel more does not.
  if (geometry.origin.x < 0 || geometry.origin.y < 0 || right > kScreenWidth || bottom > kScreenHeight)
    report.fault(resource, "grid area does not fit 1024x768", namedBy);
  const Verdict verdict = GridSolver(puzzle).prove().verdict;
  // An undecided proof is a fault as well, since it does not show that the solution is the only
  // one.
  if (verdict == Verdict::SeveralSolutions || verdict == Verdict::Undecided)
    report.fault(resource, std::string("not one solution: ") + verdictText(verdict), namedBy);
}

// The tiles of a browser's grid: the item children of its grid file.
int gridTiles(const Tree& tree, const char* windowName, std::string& gridFile) {
  // Returns -1 when the window or its grid file cannot be read. That differs from 0, a grid
  // without tiles, which is still compared. gridFile is filled in as soon as the window is read,
  // for use in the fault texts.
  const pugi::xml_document* window = tree.xml(tree.windowFile(windowName));
  if (!window) return -1;
  gridFile = window->document_element().child("gPages").attribute("file").value();
  const pugi::xml_document* grid = tree.xml(gridFile);
  if (!grid) return -1;
  int tiles = 0;
  for (pugi::xml_node child : grid->document_element().children()) {
    // Text and comments are not tiles, and neither is the gEXAMPLE element.
    if (child.type() == pugi::node_element && std::string(child.name()) != "gEXAMPLE") ++tiles;
  }
  return tiles;
}

// Steps name levels by id and cells as "row column" of that level.
void checkTutorial(const Tree& tree, const LevelGrids& grids, Report& report) {
  const std::string file = game::fGetEditionConfig().tutorial;
  const pugi::xml_document* tutorial = tree.xml(file);
  if (!tutorial) return;
  for (pugi::xml_node level : tutorial->document_element().children("level")) {
    // A missing id becomes -1 and is looked up like the others, so it is reported unless a level
    // has that id.
    const int32_t id = level.attribute("id").as_int(-1);
    const auto found = grids.find(id);
    if (found == grids.end()) {
      report.fault(file, "steps for level id " + std::to_string(id) + ", which no pack has", file);
      continue;
    }
    // The path finds cells at any depth below this level element, not just in its direct children.
    for (pugi::xpath_node cell : level.select_nodes(".//cells/c")) {
      int row = -1, column = -1;
      const std::string text = cell.node().child_value();
      // The row comes first and is held against y, the column against x. In a grid 8 wide and 3
      // high "2 5" fits and "5 2" does not. Empty or partial text fails the count of two.
      if (std::sscanf(text.c_str(), "%d %d", &row, &column) != 2 || row < 0 || column < 0 ||
          row >= found->second.y || column >= found->second.x)
        report.fault(file, "cell \"" + text + "\" is outside level " + std::to_string(id) + "'s grid", file);
    }
  }
}

}  // namespace

void checkLevels(const Tree& tree, Report& report) {
  // The game object is dereferenced unchecked, so it must exist before this is called, with its
  // packs and default player loaded.
  game::gGame& theGame = *game::fGetGGame();
  const std::string playerFile = game::fGetEditionConfig().player;
  const std::string cellSize = cellArtSize(tree, report);
  std::string gridFile;
  const int tiles = gridTiles(tree, kLevelGridWindow, gridFile);
  std::string packGridFile;
  const int packTiles = gridTiles(tree, kPackGridWindow, packGridFile);

  // Pack ids as the file gives them: 0 .. N-1, each once.
  std::set<int> fileIds;
  if (const pugi::xml_document* packs = tree.xml(kPacksFile)) {
    for (pugi::xml_node pack : packs->document_element().children()) {
      if (pack.type() != pugi::node_element) continue;
      const int id = pack.attribute("id").as_int(-1);
      if (!theGame.fFindPack(id)) report.fault(kPacksFile, "pack " + std::to_string(id) + " does not read", kPacksFile);
      // The set keeps one copy of a repeated id, so its size is the number of distinct ids, which
      // the run check below relies on.
      if (!fileIds.insert(id).second) report.fault(kPacksFile, "pack id " + std::to_string(id) + " given twice", kPacksFile);
      // The pack browser never takes a price below nothing: the pack could not be bought.
      if (pack.attribute("price").as_llong() < 0)
        report.fault(kPacksFile, "pack " + std::to_string(id) + " has a negative price", kPacksFile);
    }
  }
  const int packCount = theGame.fGetPacks().fGetCount();
  // N distinct ids that include 0 to N-1 can include nothing else, so looking for those is enough.
  // Ids 0, 1 and 3 make N = 3, and the missing 2 is reported.
  for (int id = 0; id < static_cast<int>(fileIds.size()); ++id) {
    if (!fileIds.count(id)) report.fault(kPacksFile, "pack ids do not run 0.." + std::to_string(fileIds.size() - 1) + ": no " + std::to_string(id), kPacksFile);
  }

  if (packTiles >= 0 && packTiles != packCount)
    report.fault(packGridFile, std::to_string(packTiles) + " pack tiles for " + std::to_string(packCount) + " packs", kPacksFile);

  std::map<int32_t, std::string> levelIds;  // id -> first level file with it
  LevelGrids grids;
  for (int32_t packId = 0; packId < packCount; ++packId) {
    const game::GG_PACK_INFO* pack = theGame.fFindPack(packId);
    // A gap in the ids was reported above, so it is passed over here.
    if (!pack) continue;
    const std::string packName = "pack " + std::to_string(packId);
    const game::GG_PACK_PROGRESS* record = theGame.fGetDefaultPlayer().fFindPack(packId);
    if (!record) {
      report.fault(playerFile, "no levels for " + packName, kPacksFile);
      continue;
    }
    // Trophies count from 1 where packs count from 0: pack 0 needs tr_pack_1. Without a trophy
    // list each pack that gets here is reported.
    if (!game::fGetTrophyList() || !game::fGetTrophyList()->fFindTrophy("tr_pack_" + std::to_string(packId + 1)))
      report.fault(game::fGetEditionConfig().trophies, "no trophy \"tr_pack_" + std::to_string(packId + 1) + "\"", kPacksFile);
    if (tiles >= 0 && record->fGetLevelCount() != tiles)
      report.fault(playerFile, packName + " has " + std::to_string(record->fGetLevelCount()) + " levels, the level grid " +
                                   std::to_string(tiles) + " tiles", gridFile);
    for (int32_t position = 0; position < record->fGetLevelCount(); ++position) {
      const game::GG_LEVEL_PROGRESS* level = record->fGetLevelAt(position);
      const std::string resource = pack->fGetPath() + " " + level->fGetFile();
      // Ids must rise by one within a pack: 12, 13, 15 is reported at 15. The first level has none
      // before it and is exempt.
      if (position > 0 && level->fGetId() != record->fGetLevelAt(position - 1)->fGetId() + 1)
        report.fault(playerFile, packName + ": level id " + std::to_string(level->fGetId()) + " does not follow the one before", playerFile);
      // emplace leaves an existing entry alone, so on a repeat "seen" still names the first file
      // with that id, even one from another pack.
      const auto [seen, fresh] = levelIds.emplace(level->fGetId(), resource);
      if (!fresh) report.fault(playerFile, "level id " + std::to_string(level->fGetId()) + " of " + resource + " is also " + seen->second, playerFile);
      // Starts at 0 by 0 for each level, so a refused file does not inherit the previous grid. Its
      // id is still recorded, so the tutorial check finds the level but places its cells outside
      // the grid.
      ZAN::ZS_POINT grid{0, 0};
      checkLevel(resource, playerFile, cellSize, tree, report, grid);
      grids[level->fGetId()] = grid;
    }
  }
  // The opposite direction to the loop above: packs in the player file that the game does not
  // have. An unreadable player file gives an empty range.
  for (pugi::xml_node pack : tree.xml(playerFile) ? tree.xml(playerFile)->document_element().child("packs").children()
                                                   : pugi::xml_node().children()) {
    if (!theGame.fFindPack(pack.attribute("id").as_int(-1)))
      report.fault(playerFile, "pack " + std::string(pack.attribute("id").value()) + " is not in packs_description.xml", playerFile);
  }
  checkTutorial(tree, grids, report);
  const game::GG_PACK_PROGRESS* first = theGame.fGetDefaultPlayer().fFindPack(0);
  // The level count is tested first, so that level 0 is not asked for in an empty pack.
  if (first && first->fGetLevelCount() > 0 && !first->fGetLevelAt(0)->fIsUnlocked())
    report.fault(playerFile, "the first level of pack 0 is locked", playerFile);
}

}  // namespace tools
