/*
 * Tests the path from a tab-separated table of texts to a spreadsheet workbook in XML. The table
 * is read once, written for one language at a time, and each workbook is walked node by node to
 * get its key and text pairs back. Faulty tables must be refused with a StringSourceError.
 */
#include "tools/strings_sheet/spreadsheet_writer.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "tests/tools/support/rejection.h"

namespace tools {
namespace {

// A tab here separates columns, while a doubled backslash leaves an escape for the reader to
// resolve. The last row ends in a tab, so its German text is present but empty.
const char* kTable =
    "# texts\n"
    "localization_key\ten\tde\n"
    "window_title\tNonogram\tNonogramm\n"
    "\n"
    "two_lines\tFirst\\nSecond & <more>\tErste\\nZweite \xc3\xa4\xc3\xb6\xc3\xbc\n"
    "tabbed\ta\\tb\\\\c\t\n";

// Reads the workbook the way the game's string table does: the first row of
// the first table of the first worksheet, then its siblings; each cell's text
// is the text of its first child.
std::vector<std::pair<std::string, std::string>> readAsTheGame(const std::string& xml) {
  pugi::xml_document document;
  EXPECT_TRUE(document.load_string(xml.c_str()));
  std::vector<std::pair<std::string, std::string>> rows;
  // Goes by position, not by name: an element written before the worksheet or its table would be
  // taken instead, which the next check catches.
  const pugi::xml_node table = document.child("Workbook").first_child().first_child();
  EXPECT_STREQ(table.name(), "Table");
  for (pugi::xml_node row = table.first_child(); row; row = row.next_sibling()) {
    const pugi::xml_node key = row.first_child();
    rows.emplace_back(key.first_child().child_value(), key.next_sibling().first_child().child_value());
  }
  return rows;
}

TEST(StringsSheet, WritesOneLanguageWithAHeaderRow) {
  const StringSource table = readStringSource(kTable, "strings.tsv");
  EXPECT_EQ(table.languages, (std::vector<std::string>{"en", "de"}));
  const auto de = readAsTheGame(writeSpreadsheet(table, "de"));
  // The header and three texts; the comment and the blank line produce no rows.
  ASSERT_EQ(de.size(), 4u);
  EXPECT_EQ(de[0], (std::pair<std::string, std::string>{"localization_key", "de"}));
  EXPECT_EQ(de[1].second, "Nonogramm");
  EXPECT_EQ(de[2].second, "Erste\nZweite \xc3\xa4\xc3\xb6\xc3\xbc") << "UTF-8 and line feeds survive";
  EXPECT_EQ(de[3].second, "") << "an empty text is still a cell";
  const auto en = readAsTheGame(writeSpreadsheet(table, "en"));
  EXPECT_EQ(en[2].second, "First\nSecond & <more>");
  // The escapes became a real tab and a single backslash.
  EXPECT_EQ(en[3].second, "a\tb\\c");
  // A language without a column in the header is an error, not an empty workbook.
  EXPECT_THROW(writeSpreadsheet(table, "fr"), StringSourceError);
}

TEST(StringsSheet, RejectsFaultyTables) {
  struct Case {
    const char* text;
    const char* message;
  };
  // Lines are counted from the header as 1, so the second row with key a is reported at t:3.
  const Case cases[] = {
      {"", "no header row"},
      {"key\ten\n", "first row must be"},
      {"localization_key\ten\nshort\n", "t:2: row has 1 columns, the header has 2"},
      {"localization_key\ten\na\tx\ty\n", "row has 3 columns"},
      {"localization_key\ten\na\tx\na\ty\n", "t:3: key \"a\" appears twice"},
      {"localization_key\ten\n\tx\n", "empty key"},
      {"localization_key\ten\na\tbad\\q\n", "unknown escape"},
  };
  for (const Case& c : cases) {
    test::expectRejected<StringSourceError>([](const char* text) { readStringSource(text, "t"); }, c.text, c.message);
  }
}

}  // namespace
}  // namespace tools
