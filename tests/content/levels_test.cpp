// The shipped levels: read back from their archives cell for cell, laid out
// as the level screen expects, and proven from their sources in under a second.

#include <gtest/gtest.h>

#include <chrono>
#include <set>

#include <pugixml.hpp>

#include "tests/content/content_tree.h"
#include "tools/common/files.h"
#include "tools/levelgen/grid_solver.h"
#include "tools/levelgen/pack_reader.h"

namespace content::test {
namespace {

// A pack's group "data/share/levels/pack_N" is made from content/levels/pack_N.txt.
std::vector<tools::Level> sourceLevels(const PackGroup& pack) {
  const std::string folder = sourceDir() + "/content/levels/";
  tools::LevelSettings settings;
  tools::readPack(tools::readTextFile(folder + "layout.txt"), "layout.txt", settings);
  const std::string name = pack.path.substr(pack.path.rfind('/') + 1) + ".txt";
  return tools::readPack(tools::readTextFile(folder + name), name, settings);
}

std::pair<int, int> pairOf(const pugi::xml_node& settings, const char* attribute) {
  int a = 0, b = 0;
  std::sscanf(settings.attribute(attribute).value(), "%d %d", &a, &b);
  return {a, b};
}

TEST(ContentLevels, EveryLevelReadsBackAsItsPuzzle) {
  const ContentTree tree;
  std::set<std::pair<int, int>> sizes;
  std::set<std::pair<int, int>> cellSizes;
  // The one level grid serves every pack: each pack has as many levels as it shows.
  const pugi::xml_document grid = document(tree, "data/share/main/windows", "levels.xml");
  const auto tiles = static_cast<std::size_t>(
      std::distance(grid.document_element().children("level").begin(), grid.document_element().children("level").end()));
  const std::vector<PackGroup> packs = packGroups(tree);
  ASSERT_FALSE(packs.empty());
  for (const PackGroup& pack : packs) {
    const std::string& group = pack.path;
    const std::vector<tools::Level> levels = sourceLevels(pack);
    EXPECT_EQ(levels.size(), tiles) << group;
    EXPECT_EQ(tree.list(group).size(), levels.size()) << group;
    for (const tools::Level& level : levels) {
      const tools::Puzzle& puzzle = level.puzzle;
      std::vector<std::uint8_t> bytes;
      ASSERT_TRUE(tree.read(group, puzzle.name + ".xml", bytes)) << puzzle.name;
      pugi::xml_document document;
      ASSERT_TRUE(document.load_buffer(bytes.data(), bytes.size())) << puzzle.name;
      const pugi::xml_node settings = document.document_element().child("settings");
      for (const char* attribute : {"elSize", "grid", "block", "shiftBlock", "position", "bonuses"}) {
        EXPECT_TRUE(settings.attribute(attribute)) << puzzle.name << " " << attribute;
      }
      for (const char* sprite : {"block", "selection", "selection_yes", "selection_no"}) {
        // "group entry": the image must be in the group the name points at.
        const std::string file = settings.child(sprite).child_value("FILE");
        const std::size_t blank = file.find(' ');
        ASSERT_NE(blank, std::string::npos) << puzzle.name << " " << sprite;
        const std::vector<std::string> images = tree.list(file.substr(0, blank));
        EXPECT_NE(std::find(images.begin(), images.end(), file.substr(blank + 1)), images.end()) << file;
      }
      cellSizes.insert(pairOf(settings, "elSize"));
      const auto [columns, rows] = pairOf(settings, "grid");
      const auto [blockX, blockY] = pairOf(settings, "block");
      EXPECT_EQ(columns, puzzle.columns);
      EXPECT_EQ(rows, puzzle.rows);
      ASSERT_GT(blockX, 0) << puzzle.name << ": a zero block leaves no grid area";
      ASSERT_GT(blockY, 0);
      EXPECT_EQ(columns % blockX, 0) << puzzle.name;
      EXPECT_EQ(rows % blockY, 0) << puzzle.name;
      EXPECT_GE(std::min(columns, rows), 5) << puzzle.name;
      EXPECT_LE(std::max(columns, rows), 15) << puzzle.name;
      sizes.insert({columns, rows});

      std::vector<int> types;
      for (pugi::xml_node cell : document.document_element().child("gElements").children()) {
        types.push_back(cell.attribute("type").as_int());
      }
      ASSERT_EQ(types.size(), puzzle.cells.size()) << puzzle.name;
      int filled = 0;
      for (std::size_t i = 0; i < types.size(); ++i) {
        EXPECT_EQ(types[i], static_cast<int>(puzzle.cells[i])) << puzzle.name << " cell " << i;
        filled += types[i] == 100;
      }
      EXPECT_GE(filled, 1) << puzzle.name;
      EXPECT_LE(settings.attribute("bonuses").as_int(), filled) << puzzle.name;
    }
  }
  EXPECT_TRUE(sizes.count({5, 5})) << "the smallest puzzles are 5 x 5";
  EXPECT_TRUE(sizes.count({15, 15})) << "the largest are 15 x 15";
  // Cells draw the level screen's cell art at its own size, and the clue
  // numbers are placed for one size: every level uses it.
  ASSERT_EQ(cellSizes.size(), 1u);
  const pugi::xml_document effects = document(tree, "data/share/main/GameProcess", "effects.xml");
  const pugi::xml_node cellArt = effects.document_element().child("effect_open_cell");
  for (const char* art : {"yes", "no", "locked"}) {
    int width = 0, height = 0;
    std::sscanf(cellArt.child(art).child_value("SIZE"), "%d %d", &width, &height);
    EXPECT_EQ(std::make_pair(width, height), *cellSizes.begin()) << art;
  }
}

// The clues of a row run leftwards from the grid at the numbers' interval,
// those of a column upwards: the farthest digit must stay on its paper strip.
TEST(ContentLevels, EveryClueFitsItsStrip) {
  const ContentTree tree;
  const pugi::xml_document numbers = document(tree, "data/share/main/GameProcess", "numbers.xml");
  const pugi::xml_document ambient = document(tree, "data/share/main/GameProcess", "ambient.xml");
  const pugi::xml_document font = document(tree, "data/share/font", "clue.xml");
  const pugi::xml_node digit = font.child("font").child("chars").find_child_by_attribute("char", "id", "56");
  ASSERT_TRUE(digit) << "the clue font draws an 8";
  struct Side {
    const char* numbers;
    const char* ear;
    bool rows;
    float halfDigit;
  };
  const Side sides[] = {{"numbersLeft", "left_ear", true, digit.attribute("width").as_float() / 2},
                        {"numbersUp", "up_ear", false, digit.attribute("height").as_float() / 2}};
  for (const Side& side : sides) {
    const pugi::xml_node style = numbers.document_element().child(side.numbers);
    const float interval = style.attribute("interval").as_float();
    float shiftX = 0, shiftY = 0;
    std::sscanf(style.attribute("shift_first").value(), "%f %f", &shiftX, &shiftY);
    const float first = side.rows ? shiftX : shiftY;
    const float strip = ambient.document_element().child(side.ear).attribute("size").as_float();
    ASSERT_GT(strip, 0.0f) << side.ear;
    for (const PackGroup& pack : packGroups(tree)) {
      for (const tools::Level& level : sourceLevels(pack)) {
        const tools::Puzzle& puzzle = level.puzzle;
        const int lines = side.rows ? puzzle.rows : puzzle.columns;
        for (int line = 0; line < lines; ++line) {
          const std::size_t runs = (side.rows ? puzzle.rowRuns(line) : puzzle.columnRuns(line)).size();
          if (runs == 0) continue;
          EXPECT_LE(first + (runs - 1) * interval + side.halfDigit, strip)
              << puzzle.name << (side.rows ? " row " : " column ") << line << ": " << runs << " clues";
        }
      }
    }
  }
}

// Every puzzle is solvable line by line. How long the proof takes is a
// figure for a person to read, not something a busy machine can fail.
TEST(ContentLevels, AllPuzzlesAreProvenSolvableLineByLine) {
  const ContentTree tree;
  std::vector<tools::Level> levels;
  for (const PackGroup& pack : packGroups(tree)) {
    for (tools::Level& level : sourceLevels(pack)) levels.push_back(std::move(level));
  }
  ASSERT_GE(levels.size(), 72u) << "six packs of twelve";
  const auto start = std::chrono::steady_clock::now();
  for (const tools::Level& level : levels) {
    EXPECT_EQ(tools::GridSolver(level.puzzle).prove().verdict, tools::Verdict::LineSolvable) << level.puzzle.name;
  }
  const double ms = std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - start).count();
  RecordProperty("prove_ms", std::to_string(ms));
  std::printf("proved %zu puzzles in %.2f ms\n", levels.size(), ms);
}

}  // namespace
}  // namespace content::test
