/*
 * Pins how strings are cut, replaced and counted, and how bytes map to wide characters and back.
 * The replacement cases run from one table, and the byte test goes through all 256 values.
 */
#include "engine/text/split.h"

#include <gtest/gtest.h>

#include "engine/text/narrow_wide.h"

namespace ZAN {
namespace {

using ZT_PIECES = std::vector<std::string>;

TEST(Split, PiecesWithAndWithoutDelimiters) {
  // With true the delimiters are dropped: the empty piece between two commas stays, but the comma
  // at the end adds none after it.
  EXPECT_EQ(fSplit("a,,b,", ',', true), (ZT_PIECES{"a", "", "b"}));
  // With false each delimiter stays at the end of its piece, so joining the pieces gives the input
  // again.
  EXPECT_EQ(fSplit("a,,b,", ',', false), (ZT_PIECES{"a,", ",", "b,"}));
  EXPECT_EQ(fSplit(",x", ',', true), (ZT_PIECES{"", "x"}));
  EXPECT_EQ(fSplit("", ',', true), ZT_PIECES{});
  EXPECT_EQ(fSplit("12 -7", ' ', true), (ZT_PIECES{"12", "-7"}));

  std::string text = "p q";
  ZT_PIECES out{"kept"};
  fSplitInPlace(text, ' ', &out, true);
  EXPECT_EQ(out, (ZT_PIECES{"kept", "p", "q"})) << "pieces are appended";
}

TEST(Split, ReplaceAll) {
  struct Case {
    std::string text;
    const char* find;
    const char* replacement;
    std::string want;
  };
  const Case cases[] = {
      {"a\\b\\c", "\\", "/", "a/b/c"},
      {"aabb", "ab", "", ""},          // the search starts again from the front
      {"x.y.z", ".", "..", "x..y..z"},  // replacement holding find: ends
      {"aaa", "a", "ba", "bababa"},
      {"same", "", "x", "same"},        // empty find: nothing to replace
      {"none", "q", "r", "none"},
  };
  // "aabb" without its inner "ab" becomes "ab", which is found in turn and leaves nothing; a
  // single pass from left to right would stop at "ab".
  for (const Case& c : cases) {
    std::string text = c.text;
    fReplaceAll(text, c.find, c.replacement);
    EXPECT_EQ(text, c.want) << c.text << " / " << c.find;
  }
  std::string path = "data\\share\\x";
  fBackslashesToSlashes(path);
  EXPECT_EQ(path, "data/share/x");
}

TEST(Split, CountSpaces) {
  EXPECT_EQ(fCountSpaces("abc"), 0);
  // One in front, two between and one behind: runs are counted space by space.
  EXPECT_EQ(fCountSpaces(" a  b "), 4);
}

TEST(NarrowWide, WidenKeepsSixteenBitsAndNarrowGivesTheBytesBack) {
  std::string bytes;
  // The counter is an int, since an 8-bit one could not reach 256. The first byte is zero, so the
  // conversion must go by length.
  for (int b = 0; b < 256; ++b) bytes.push_back(static_cast<char>(b));
  const std::wstring wide = fWidenString(bytes);
  EXPECT_EQ(wide[0x41], L'A');
  EXPECT_EQ(static_cast<uint32_t>(wide[0x7F]), 0x7Fu);
  // Bytes from 0x80 up are widened with their sign and cut to 16 bits: 0x80 is -128, hence 0xFF80.
  // Narrowing must undo this.
  EXPECT_EQ(static_cast<uint32_t>(wide[0x80]), 0xFF80u);
  EXPECT_EQ(static_cast<uint32_t>(wide[0xFF]), 0xFFFFu);
  EXPECT_EQ(fNarrowString(wide), bytes);
  const std::wstring mixed = L"a\u00e9\u4e2d";
  // U+00E9 fits one byte and stays, while U+4E2D does not and becomes a question mark.
  EXPECT_EQ(fNarrowOrMark(mixed.c_str(), mixed.size()), "a\xe9?");
}

}  // namespace
}  // namespace ZAN
