/*
 * Checks fBreakLines, which wraps a message to a number of columns counted in characters. Each
 * result is compared with the exact text and then measured again by fLineLengths, so a wrong
 * expectation in the table cannot hide a line that is too long.
 */
#include "engine/platform/sdl/message_box.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

// How a box's text is broken into lines it can show whole.
namespace ZAN::sdl {
namespace {

// Characters (not bytes) of each line.
std::vector<size_t> fLineLengths(const std::string& text) {
  // Starts with one empty line, so empty text gives a single length of 0.
  std::vector<size_t> lengths(1, 0);
  for (char c : text) {
    // UTF-8 continuation bytes have the form 10xxxxxx and are not counted: "ä" is C3 A4 and adds
    // one.
    if (c == '\n')
      lengths.push_back(0);
    else if ((static_cast<unsigned char>(c) & 0xC0) != 0x80)
      ++lengths.back();
  }
  return lengths;
}

struct ZS_BREAK_CASE {
  const char* name;
  std::string text;
  size_t columns;
  std::string broken;
};

TEST(MessageBoxText, BreaksLongLinesAndKeepsTheGivenOnes) {
  // A blank wins over a later slash: "kept as /home/" would fit in 20 columns, yet the break comes
  // after "as". The blank is dropped, while a slash stays at the end of its line.
  const std::vector<ZS_BREAK_CASE> cases = {
      {"short", "One line.", 20, "One line."},
      {"exactly full", "four five.", 10, "four five."},
      {"at the last blank that fits", "one two three four", 9, "one two\nthree\nfour"},
      {"a blank right after the limit", "abcd efgh", 4, "abcd\nefgh"},
      {"given breaks kept", "first line\n\nsecond line here", 11, "first line\n\nsecond line\nhere"},
      {"a long path after its last folder that fits", "kept as /home/someone/saves/players.save.damaged.", 20,
       "kept as\n/home/someone/saves/\nplayers.save.damaged\n."},
      {"a word without a place to break at the limit", "abcdefghijkl", 5, "abcde\nfghij\nkl"},
      {"letters beyond ASCII count once", "Grüße über Straßen", 10, "Grüße über\nStraßen"},
      {"a letter beyond ASCII never split", "ääääää", 4, "ääää\nää"},
      {"empty", "", 10, ""},
      {"no limit", "one two", 0, "one two"},
  };
  for (const ZS_BREAK_CASE& c : cases) {
    SCOPED_TRACE(c.name);
    const std::string broken = fBreakLines(c.text, c.columns);
    EXPECT_EQ(broken, c.broken);
    if (c.columns == 0) continue;
    for (size_t length : fLineLengths(broken)) EXPECT_LE(length, c.columns);
  }
}

}  // namespace
}  // namespace ZAN::sdl
