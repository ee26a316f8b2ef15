/*
 * Reads packs from small XML documents and checks the fields that come out, what survives a copy
 * and what the writer puts back. The display name is not in the pack's element: fLoad looks it up
 * in a string table by the pack's key, so the tests pass the one-row table that fStrings builds.
 * Attributes are left out one at a time to show which of them a load needs.
 */
#include "game/app/pack_info.h"

#include <gtest/gtest.h>

#include <sstream>
#include <string>

#include "engine/objects/string_table.h"

namespace game {
namespace {

// A table with the single key pack_a and the text Meadow. The checks here are EXPECT because
// ASSERT can only be used in a function that returns void.
ZAN::ZC_STRING_TABLE fStrings() {
  pugi::xml_document workbook;
  EXPECT_TRUE(
      workbook.load_string("<Workbook><Worksheet><Table>"
                           "<Row><Cell><Data>pack_a</Data></Cell><Cell><Data>Meadow</Data></Cell></Row>"
                           "</Table></Worksheet></Workbook>"));
  ZAN::ZC_STRING_TABLE strings;
  EXPECT_EQ(strings.fReadXml(workbook, 0, 0), 1);
  return strings;
}

TEST(PackInfo, ReadsAPackWithItsBackground) {
  pugi::xml_document document;
  ASSERT_TRUE(document.load_string(
      "<pack id=\"2\" key=\"pack_a\" stars2pass=\"20\" price=\"-250\" path=\"data/share/levels/pack_3\">"
      "<background><FILE>data/share/levels/pack_3 bg.png</FILE><POS>512 384</POS></background>"
      "</pack>"));
  GG_PACK_INFO pack;
  ASSERT_TRUE(pack.fLoad(document.document_element(), fStrings()));
  EXPECT_EQ(pack.fGetId(), 2);
  EXPECT_EQ(pack.fGetKey(), "pack_a");
  EXPECT_EQ(pack.fGetName(), L"Meadow");
  EXPECT_EQ(pack.fGetStarsToPass(), 20);
  EXPECT_EQ(pack.fGetPrice(), -250) << "prices are taken as the file gives them";
  EXPECT_EQ(pack.fGetPath(), "data/share/levels/pack_3");
  ASSERT_NE(pack.fGetBackground(), nullptr);
  EXPECT_EQ(pack.fGetBackground()->fGetFile(), "data/share/levels/pack_3 bg.png");
}

// A copy keeps what names and finds the pack, and the writer gives that
// back with the id as the 16 bits packs are looked up by.
TEST(PackInfo, ACopyAndTheWriterKeepTheIdKeyAndPath) {
  pugi::xml_document document;
  ASSERT_TRUE(document.load_string(
      "<pack id=\"65538\" key=\"pack_a\" stars2pass=\"20\" price=\"250\" path=\"data/share/levels/pack_3\">"
      "<background><FILE>bg.png</FILE></background></pack>"));
  GG_PACK_INFO pack;
  ASSERT_TRUE(pack.fLoad(document.document_element(), fStrings()));
  const GG_PACK_INFO copy(pack);
  EXPECT_EQ(copy.fGetId(), 65538);
  EXPECT_EQ(copy.fGetKey(), "pack_a");
  EXPECT_EQ(copy.fGetPath(), "data/share/levels/pack_3");
  EXPECT_EQ(copy.fGetName(), L"Meadow");
  // The stars, the price and the background stay behind, so code that needs them must go to the
  // loaded pack. The null background differs from a loaded pack, which has a sprite even without a
  // background child.
  EXPECT_EQ(copy.fGetStarsToPass(), 0);
  EXPECT_EQ(copy.fGetPrice(), 0);
  EXPECT_EQ(copy.fGetBackground(), nullptr);

  pugi::xml_document written;
  copy.fSave(written.append_child("pack"));
  std::ostringstream text;
  written.document_element().print(text, "", pugi::format_raw);
  // 65538 is 65536 + 2, so the low 16 bits written are 2, while the copy in memory still answers
  // 65538. The element lacks stars2pass and price, which fLoad requires, so it does not load again
  // as it stands.
  EXPECT_EQ(text.str(), "<pack id=\"2\" key=\"pack_a\" path=\"data/share/levels/pack_3\"/>");
}

TEST(PackInfo, EveryAttributeIsRequiredAndTheBackgroundIsNot) {
  const char* const attributes[] = {"id", "key", "stars2pass", "price", "path"};
  struct Case {
    const char* without;  // the attribute left out, or null
    const char* key;
    bool loads;
    const wchar_t* name;
  };
  // One case for each attribute left out, then two complete packs. A key the table does not know
  // is no failure: the pack loads under the fallback name "etwas".
  const Case cases[] = {
      {"id", "pack_a", false, nullptr},         {"key", "pack_a", false, nullptr},
      {"stars2pass", "pack_a", false, nullptr}, {"price", "pack_a", false, nullptr},
      {"path", "pack_a", false, nullptr},       {nullptr, "pack_a", true, L"Meadow"},
      {nullptr, "unknown_key", true, L"etwas"},
  };
  const ZAN::ZC_STRING_TABLE strings = fStrings();
  for (const Case& c : cases) {
    pugi::xml_document document;
    pugi::xml_node element = document.append_child("pack");
    for (const char* attribute : attributes) {
      // The null check comes first, since comparing a std::string with a null pointer is
      // undefined.
      if (c.without && std::string(attribute) == c.without) continue;
      element.append_attribute(attribute) = std::string(attribute) == "key" ? c.key : "1";
    }
    GG_PACK_INFO pack;
    EXPECT_EQ(pack.fLoad(element, strings), c.loads) << (c.without ? c.without : c.key);
    if (!c.loads) continue;
    EXPECT_EQ(pack.fGetName(), c.name);
    ASSERT_NE(pack.fGetBackground(), nullptr) << "no background child: an empty sprite";
    EXPECT_EQ(pack.fGetBackground()->fGetFile(), "");
  }
  GG_PACK_INFO empty;
  // A null node has no attributes, so it fails like a pack that lacks them.
  EXPECT_FALSE(empty.fLoad(pugi::xml_node(), strings));
}

}  // namespace
}  // namespace game
