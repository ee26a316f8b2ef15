/*
 * Tests how the level lists of several packs are placed into a player template. The written XML is
 * parsed again, its levels are flattened into rows and compared with a table, and the remaining
 * content of the template must survive. Packs come from the pack reader, one tiny level per
 * letter.
 */
#include "tools/levelgen/player_writer.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

namespace tools {
namespace {

// Each letter names a level of one filled cell, so "ab" gives the levels a and b in that order.
std::vector<Level> pack(const std::string& names) {
  LevelSettings settings;
  settings.blockX = settings.blockY = 1;
  std::string text;
  for (char name : names) text += std::string("level ") + name + "\n#\n\n";
  return readPack(text, "t", settings);
}

// The pack with id 9 is there to be replaced, while the comment and the health element sit on
// either side of it to be kept.
const char* const kTemplate =
    "<player name=\"\" sound_volume=\"50\"><playeritems/><!-- kept --><packs><pack id=\"9\"/></packs>"
    "<health count=\"5\"/></player>";

TEST(PlayerWriter, ListsEachPacksLevelsInOrderWithOnlyTheFirstOpen) {
  pugi::xml_document document;
  // The default parse flags drop comments, so without parse_comments the check for the kept one
  // could not find it.
  ASSERT_TRUE(document.load_string(writePlayer(kTemplate, {pack("ab"), pack("cde")}).c_str(),
                                   pugi::parse_default | pugi::parse_comments));
  const pugi::xml_node player = document.document_element();
  EXPECT_STREQ(player.attribute("sound_volume").value(), "50") << "the rest of the template stays";
  EXPECT_TRUE(player.child("health"));
  EXPECT_EQ(player.find_child([](pugi::xml_node node) { return node.type() == pugi::node_comment; }).value(),
            std::string(" kept "));

  struct Row {
    int pack;
    int id;
    const char* lock;
    const char* file;
  };
  // Ids are the pack's index times 100 plus the level's place: the third level of pack 1 gets 1 *
  // 100 + 2 = 102.
  const Row expected[] = {{0, 0, "false", "a.xml"}, {0, 1, "true", "b.xml"}, {1, 100, "true", "c.xml"},
                          {1, 101, "true", "d.xml"}, {1, 102, "true", "e.xml"}};
  std::vector<Row> rows;
  int packs = 0;
  for (pugi::xml_node element : player.child("packs").children()) {
    EXPECT_STREQ(element.name(), "pack");
    // Ids must match the running count from 0, so a leftover pack 9 would fail here.
    EXPECT_EQ(element.attribute("id").as_int(), packs) << "the old block is gone";
    for (pugi::xml_node level : element.children("level")) {
      EXPECT_STREQ(level.attribute("stars").value(), "0");
      EXPECT_STREQ(level.attribute("best_time").value(), "0");
      // The lock and file pointers refer to text owned by the document, which has to stay alive
      // until the rows are compared.
      rows.push_back({packs, level.attribute("id").as_int(), level.attribute("lock").value(), level.attribute("file").value()});
    }
    ++packs;
  }
  // Stops on a wrong count before the loop indexes both tables with the same i.
  ASSERT_EQ(rows.size(), std::size(expected));
  for (std::size_t i = 0; i < rows.size(); ++i) {
    EXPECT_EQ(rows[i].pack, expected[i].pack) << i;
    EXPECT_EQ(rows[i].id, expected[i].id) << i;
    EXPECT_STREQ(rows[i].lock, expected[i].lock) << i;
    EXPECT_STREQ(rows[i].file, expected[i].file) << i;
  }
}

TEST(PlayerWriter, RefusesATemplateWithoutPacksAndAPackTooLargeForItsIds) {
  EXPECT_THROW(writePlayer("<player/>", {pack("a")}), PackError);
  // An unclosed tag, so the template does not parse at all.
  EXPECT_THROW(writePlayer("<player", {pack("a")}), PackError);
  // One level more than a pack has ids for; the last check shows that exactly kLevelIdsPerPack
  // still fits.
  std::vector<Level> large(kLevelIdsPerPack + 1, pack("a").front());
  EXPECT_THROW(writePlayer(kTemplate, {large}), PackError);
  EXPECT_NO_THROW(writePlayer(kTemplate, {std::vector<Level>(kLevelIdsPerPack, pack("a").front())}));
}

}  // namespace
}  // namespace tools
