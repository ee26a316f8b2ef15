// Each language's "strings.xml", read by the engine's string table.

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "engine/objects/string_table.h"
#include "tests/content/content_tree.h"

namespace content::test {
namespace {

TEST(ContentStrings, EachLanguageTableHoldsTheWindowTitle) {
  const ContentTree tree;
  struct Case {
    const char* group;
    const char* language;
    const char* title;
    const char* firstPack;
  };
  // Each row ties a group to texts in its own language, so a table built into the wrong language's
  // group fails on the title, the pack name and the language code.
  const Case cases[] = {{"data/en", "en", "Nonogram", "First Steps"}, {"data/de", "de", "Nonogramm", "Erste Schritte"}};
  for (const auto& [group, language, title, firstPack] : cases) {
    std::vector<std::uint8_t> bytes;
    ASSERT_TRUE(tree.read(group, "strings.xml", bytes)) << group;
    pugi::xml_document document;
    ASSERT_TRUE(document.load_buffer(bytes.data(), bytes.size())) << group;
    ZAN::ZC_STRING_TABLE table;
    // The table is filled by this call, so it comes before the lookups; a result of 1 is still too
    // few.
    EXPECT_GT(table.fReadXml(document, 0, 0), 1) << group;
    EXPECT_STREQ(table.fGetText("window_title"), title) << group;
    EXPECT_STREQ(table.fGetText("pack_1_name"), firstPack);
    EXPECT_STREQ(table.fGetText("localization_key"), language) << "the header row is an entry too";
    // The same header entry is fetched by position here and by key above.
    EXPECT_STREQ(table.fGetTextByRow(1), language) << "and it comes first";
  }
}

}  // namespace
}  // namespace content::test
