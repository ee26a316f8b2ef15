/*
 * Checks the XML written for one level by parsing it back and comparing attributes, sprite sizes
 * and cell types. A small sample level, read from pack text, serves both tests; the second alters
 * its own copy to reach the bonus rule and the missing sprite.
 */
#include "tools/levelgen/level_writer.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

namespace tools {
namespace {

// The grid is 4 by 3, which blocks of 2 by 1 divide evenly. Each name in kLevelSprites gets a
// file, since the writer throws when one is absent.
Level sampleLevel() {
  LevelSettings settings;
  settings.blockX = 2;
  settings.blockY = 1;
  settings.cellWidth = 30;
  settings.cellHeight = 20;
  settings.shiftX = -2;
  settings.shiftY = -1;
  // One position has a fraction and the other has none, to show that 512.5 keeps its half and 400
  // gains no decimals.
  settings.positionX = 512.5f;
  settings.positionY = 400;
  for (const char* name : kLevelSprites) settings.sprites[name] = std::string("grp ") + name + ".png";
  Level level = readPack("level sample\n#.+#\n.##.\n##..\n", "t", settings).at(0);
  return level;
}

TEST(LevelWriter, WritesSettingsSpritesAndEveryCellInRowOrder) {
  const Level level = sampleLevel();
  pugi::xml_document document;
  ASSERT_TRUE(document.load_string(writeLevel(level).c_str()));
  const pugi::xml_node settings = document.document_element().child("settings");
  EXPECT_STREQ(settings.attribute("elSize").value(), "30 20");
  EXPECT_STREQ(settings.attribute("grid").value(), "4 3");
  EXPECT_STREQ(settings.attribute("block").value(), "2 1");
  EXPECT_STREQ(settings.attribute("shiftBlock").value(), "-2 -1");
  EXPECT_STREQ(settings.attribute("position").value(), "512.5 400");
  // The pack text names no bonus count and has 6 filled cells, too few for one per ten, so the
  // minimum of one applies.
  EXPECT_STREQ(settings.attribute("bonuses").value(), "1");

  // The border tile covers its block and the gap on each side of it.
  EXPECT_STREQ(settings.child("block").child_value("FILE"), "grp block.png");
  // With gaps of 2 and 1 cells' pixels taken from the shift, this is 2 * 30 + 2 * 2 = 64 by 1 * 20
  // + 2 * 1 = 22.
  EXPECT_STREQ(settings.child("block").child_value("SIZE"), "64 22");
  for (const char* name : {"selection", "selection_yes", "selection_no"}) {
    EXPECT_EQ(std::string(settings.child(name).child_value("FILE")), std::string("grp ") + name + ".png");
    EXPECT_STREQ(settings.child(name).child_value("SIZE"), "30 20") << name;
  }

  std::vector<int> types;
  for (pugi::xml_node cell : document.document_element().child("gElements").children()) {
    types.push_back(cell.attribute("type").as_int());
  }
  // Read against the sample rows, 100 stands for a filled cell, 101 for an empty one and 103 for a
  // locked one.
  const std::vector<int> expected = {100, 101, 103, 100, 101, 100, 100, 101, 100, 100, 101, 101};
  EXPECT_EQ(types, expected);
}

TEST(LevelWriter, CountsBonusesAndNeedsEverySprite) {
  Level level = sampleLevel();
  EXPECT_EQ(bonusCount(level), 1) << "at least one";
  level.bonuses = 0;
  EXPECT_EQ(bonusCount(level), 0) << "a pack may ask for none";
  // A negative count hands the choice back to the rule, which 0 above had switched off.
  level.bonuses = -1;
  level.puzzle.cells.assign(100, PuzzleCell::Filled);
  EXPECT_EQ(bonusCount(level), 10) << "one per ten filled cells";

  level.settings.sprites.erase("selection_no");
  EXPECT_THROW(writeLevel(level), PackError);
}

}  // namespace
}  // namespace tools
