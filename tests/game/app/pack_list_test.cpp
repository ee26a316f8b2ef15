/*
 * Loads a pack list from a file in a temporary tree and looks packs up by id, checking that
 * unreadable entries are skipped without failing the load and that ids are compared in 16 bits.
 */
#include "game/app/pack_list.h"

#include <gtest/gtest.h>

#include "engine/objects/string_table.h"
#include "support/repository_tree.h"

namespace game {
namespace {

TEST(PackList, KeepsTheReadablePacksInFileOrder) {
  ZAN::test::ZC_REPOSITORY_TREE tree;
  tree.fWrite("packs.xml",
              "<packs>"
              "<pack id=\"0\" key=\"a\" stars2pass=\"0\" price=\"0\" path=\"levels/a\"/>"
              "<pack id=\"1\" key=\"b\" stars2pass=\"20\" path=\"levels/b\"/>"
              "<!-- a note -->"
              "<other id=\"65538\" key=\"c\" stars2pass=\"45\" price=\"500\" path=\"levels/c\"/>"
              "<pack id=\"1\" key=\"d\" stars2pass=\"30\" price=\"250\" path=\"levels/d\"/>"
              "</packs>");
  tree.fMountFiles();
  // An empty table: keys without a text do not keep a pack out of the list.
  const ZAN::ZC_STRING_TABLE strings;
  GG_PACK_LIST packs;
  EXPECT_FALSE(packs.fLoad("absent.xml", strings));
  ASSERT_TRUE(packs.fLoad("packs.xml", strings));
  EXPECT_EQ(tree.fReferences("packs.xml"), 0) << "the document is given back";
  // Packs a, c and d. The XML comment is passed over, and the element named "other" counts because
  // its attributes are complete, whatever its name.
  EXPECT_EQ(packs.fGetCount(), 3) << "the pack without a price is left out";

  struct Case {
    int id;
    const char* path;  // null: no such pack
    int stars;
  };
  const Case cases[] = {
      {0, "levels/a", 0},     {1, "levels/d", 30},  // the later pack of id 1, since the first did not read
      {2, "levels/c", 45},                          // 65538 is 2 in 16 bits
      {65536, "levels/a", 0}, {3, nullptr, 0},
  };
  for (const Case& c : cases) {
    const GG_PACK_INFO* pack = packs.fFindPack(c.id);
    int stars = -1;
    // Both lookups must agree on whether an id exists. The id 65536 is 0 in 16 bits and so finds
    // pack a.
    EXPECT_EQ(packs.fFindStarsToPass(c.id, stars), c.path != nullptr) << c.id;
    if (!c.path) {
      EXPECT_EQ(pack, nullptr) << c.id;
      continue;
    }
    ASSERT_NE(pack, nullptr) << c.id;
    EXPECT_EQ(pack->fGetPath(), c.path) << c.id;
    EXPECT_EQ(stars, c.stars) << c.id;
  }
}

}  // namespace
}  // namespace game
