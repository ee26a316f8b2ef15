// The GUI's bitmap fonts: the font list names pages and descriptions that
// exist, and every font has the fallback '?', the '|', each character of
// the string table and every printable Latin-1 character.

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <fstream>
#include <iterator>
#include <set>
#include <string>

#include "tests/content/content_tree.h"

namespace content::test {
namespace {

constexpr const char* FONTS = "data/share/font";

// The code points of a UTF-8 text that a font must draw (no control characters).
std::set<int> fDrawnCharacters(const std::string& text) {
  std::set<int> codes;
  const std::wstring wide = pugi::as_wide(text.c_str());
  for (wchar_t c : wide) {
    if (c >= 32) codes.insert(static_cast<int>(c));
  }
  return codes;
}

// "group entry" as the repository names it.
void fSplitName(const std::string& name, std::string& group, std::string& entry) {
  const size_t blank = name.find(' ');
  group = blank == std::string::npos ? "" : name.substr(0, blank);
  entry = blank == std::string::npos ? name : name.substr(blank + 1);
}

TEST(ContentFonts, EveryListedFontHasItsPageAndEveryCharacterOfTheStrings) {
  const ContentTree tree;
  std::vector<std::uint8_t> bytes;
  ASSERT_TRUE(tree.read(FONTS, "fonts.xml", bytes));
  pugi::xml_document list;
  ASSERT_TRUE(list.load_buffer(bytes.data(), bytes.size()));

  std::ifstream table(sourceDir() + "/content/strings/strings.tsv", std::ios::binary);
  std::set<int> needed = fDrawnCharacters(std::string(std::istreambuf_iterator<char>(table), {}));
  needed.insert('?');
  needed.insert('|');
  // A name typed in a line box may hold any printable Latin-1 character.
  for (int code = 0xA1; code <= 0xFF; ++code) {
    if (code != 0xAD) needed.insert(code);  // the soft hyphen draws nothing
  }

  int fonts = 0;
  for (pugi::xml_node font : list.child("fonts").children("font")) {
    ++fonts;
    const std::string name = font.attribute("name").as_string();
    std::string group, entry;
    fSplitName(font.attribute("texture").as_string(), group, entry);
    EXPECT_EQ(group, FONTS) << name;
    EXPECT_TRUE(tree.read(group, entry, bytes)) << name << ": page " << entry;
    fSplitName(font.attribute("xml").as_string(), group, entry);
    EXPECT_EQ(group, FONTS) << name;
    ASSERT_TRUE(tree.read(group, entry, bytes)) << name << ": description " << entry;
    pugi::xml_document description;
    ASSERT_TRUE(description.load_buffer(bytes.data(), bytes.size())) << name;
    EXPECT_GT(description.child("font").child("common").attribute("lineHeight").as_int(), 0) << name;
    std::set<int> glyphs;
    for (pugi::xml_node glyph : description.child("font").child("chars").children("char")) {
      glyphs.insert(glyph.attribute("id").as_int());
    }
    for (int code : needed) EXPECT_TRUE(glyphs.count(code)) << name << " lacks U+" << std::hex << code;
  }
  EXPECT_GE(fonts, 2) << "a small and a large font at least";
}

}  // namespace
}  // namespace content::test
