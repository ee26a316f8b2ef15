/*
 * Pins down the wide string class from the outside: how its buffer grows, how texts are cut,
 * joined, searched and compared, and how they leave as bytes or through streams. Content is read
 * back through one helper, the buffer through fCapacity and fLength, so a change to the growth
 * rule shows up in more than one test. A short check of a default notification closes the set.
 */
#include "engine/text/wide_string.h"

#include <gtest/gtest.h>

#include <cstring>
#include <sstream>

#include "engine/text/notification.h"

namespace ZAN {
namespace {

// Copies the text into a std::wstring, so EXPECT_EQ compares characters and the result outlives a
// temporary argument.
std::wstring fText(const ZS_WIDE_STRING& s) { return s.fGetText(); }

TEST(WideString, GrowthRule) {
  struct Case {
    int reserve, capacity;
  };
  // The numbers follow n + 30 + n / 4 + 1 in whole division: 10 gives 10 + 30 + 2 + 1 = 43, and 0
  // gives 31.
  const Case cases[] = {{10, 43}, {100, 156}, {15, 49}, {0, 31}};
  for (const Case& c : cases) {
    ZS_WIDE_STRING s(L"old");
    s.fReserve(c.reserve);
    EXPECT_EQ(s.fCapacity(), c.capacity) << c.reserve;
    EXPECT_EQ(s.fLength(), 0) << "reserving drops the text";
  }
  EXPECT_EQ(ZS_WIDE_STRING(L"abcde").fCapacity(), 49) << "5 + 10 reserved";
  EXPECT_EQ(ZS_WIDE_STRING(3).fCapacity(), 43) << "at least 10 reserved";
}

TEST(WideString, Substring) {
  const ZS_WIDE_STRING source(L"abcdef");
  EXPECT_EQ(fText(ZS_WIDE_STRING(source, 2, 10)), L"cdef");
  EXPECT_EQ(fText(ZS_WIDE_STRING(source, 1, 2)), L"bc");
  // A start at the length or below zero yields an empty text; a negative start is not moved up to
  // 0.
  EXPECT_EQ(fText(ZS_WIDE_STRING(source, 6, 1)), L"");
  EXPECT_EQ(fText(ZS_WIDE_STRING(source, -1, 3)), L"");
}

TEST(WideString, AppendAssignAndConcatenate) {
  ZS_WIDE_STRING s(L"ab");
  s.fAppend(L"xyz");
  EXPECT_EQ(fText(s), L"abxyz");
  EXPECT_EQ(s.fLength(), 5);

  // Fill the buffer to its last place, then append past it.
  ZS_WIDE_STRING full(L"");
  // The empty text has 43 places, so 42 letters and the terminator fill it and the next append
  // must grow.
  const std::wstring filler(static_cast<size_t>(full.fCapacity() - 1), L'q');
  full.fAppend(filler.c_str());
  const int before = full.fCapacity();
  full += L"end";
  EXPECT_GT(full.fCapacity(), before);
  EXPECT_EQ(fText(full), filler + L"end") << "growth keeps the old text in front";
  // Source and target are one object here, so growing must not lose the text still to be copied:
  // 45 letters become 90.
  full += full;
  EXPECT_EQ(full.fLength(), 2 * static_cast<int>(filler.size() + 3));

  ZS_WIDE_STRING t(L"short");
  const int capacity = t.fCapacity();
  t = L"other";
  EXPECT_EQ(t.fCapacity(), capacity) << "a text that fits does not grow";
  t = std::wstring(100, L'w').c_str();
  EXPECT_EQ(t.fLength(), 100);
  // 100 letters and 10 spare ones go through the growth rule: 110 + 30 + 27 + 1 = 168.
  EXPECT_EQ(t.fCapacity(), 100 + 10 + 30 + 110 / 4 + 1);

  t.fClear();
  EXPECT_EQ(t.fLength(), 0);
  t.fAppend(L"a");
  EXPECT_EQ(fText(t), L"a");

  const ZS_WIDE_STRING sum = ZS_WIDE_STRING(L"ab") + ZS_WIDE_STRING(L"cd") + L"e";
  EXPECT_EQ(fText(sum), L"abcde");
  ZS_WIDE_STRING copy(sum);
  copy += L"!";
  EXPECT_EQ(fText(sum), L"abcde");
  EXPECT_EQ(fText(copy), L"abcde!");
}

TEST(WideString, SearchCompareAndCharacterAccess) {
  const ZS_WIDE_STRING hello(L"hello");
  EXPECT_EQ(hello.fFind(L"lo", 0), 3);
  EXPECT_EQ(hello.fFind(L"lo", 4), -1);
  EXPECT_EQ(hello.fFind(L'l', 3), 3);
  EXPECT_EQ(hello.fFind(ZS_WIDE_STRING(L"he"), 0), 0);
  EXPECT_EQ(hello.fFind(L"h", 99), -1) << "a start past the end finds nothing";

  EXPECT_TRUE(ZS_WIDE_STRING(L"Hello").fEqualsNoCase(L"hELLO"));
  EXPECT_FALSE(ZS_WIDE_STRING(L"Hello").fDiffersNoCase(ZS_WIDE_STRING(L"hELLO")));
  EXPECT_TRUE(hello.fDiffersNoCase(L"hell"));
  EXPECT_FALSE(hello.fEqualsNoCase(L"hello!"));

  EXPECT_EQ(*hello.fCharAt(0), L'h');
  EXPECT_EQ(hello.fCharAt(5), nullptr);
  EXPECT_EQ(ZS_WIDE_STRING(L"").fCharAt(0), nullptr);
}

TEST(WideString, NarrowConversionAndStreams) {
  const ZS_WIDE_STRING s(L"caf\u00e9 \u4e2d");
  auto narrow = s.fToNarrow();
  // One byte per character, so six in all; in UTF-8 the same text would take nine.
  EXPECT_EQ(std::strlen(narrow.get()), 6u);
  EXPECT_STREQ(narrow.get(), "caf\xe9 ?") << "a character without a byte becomes '?'";

  std::wostringstream wide;
  wide << ZS_WIDE_STRING(L"w1");
  EXPECT_EQ(wide.str(), L"w1");
  std::ostringstream bytes;
  bytes << ZS_WIDE_STRING(L"n1");
  EXPECT_EQ(bytes.str(), "n1");
}

TEST(Notification, DefaultIsEmpty) {
  ZS_NOTIFICATION note;
  EXPECT_EQ(note.time, 0.0);
  EXPECT_EQ(note.kind, 0);
  EXPECT_STREQ(note.fGetText(), L"");
}

}  // namespace
}  // namespace ZAN
