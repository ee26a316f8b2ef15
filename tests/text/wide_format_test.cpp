#include "engine/text/wide_format.h"

#include <gtest/gtest.h>

#include <string>

namespace ZAN {
namespace {

template <class... T>
std::wstring fFormatted(int size, const wchar_t* format, const T&... arguments) {
  wchar_t buffer[64];
  for (wchar_t& c : buffer) c = L'#';
  const int written = fFormatWide(buffer, size, format, arguments...);
  std::wstring text(buffer);
  EXPECT_EQ(written, static_cast<int>(text.size())) << format;
  return text;
}

TEST(WideFormat, WellFormedConversions) {
  struct Case {
    std::wstring got, want;
  };
  const Case cases[] = {
      {fFormatted(64, L"%05d", 42), L"00042"},
      {fFormatted(64, L"%5d", 42), L"   42"},
      {fFormatted(64, L"%d", 0), L"0"},
      {fFormatted(64, L"%1d", 12345), L"12345"},  // a narrow width writes all digits
      {fFormatted(64, L"%ld|%i", 7L, 8u), L"7|8"},
      {fFormatted(64, L"%.2f", 3.14159), L"3.14"},
      {fFormatted(64, L"%6.1f|%f", 2.25f, 0.5), L"   2.2|0.500000"},
      {fFormatted(64, L"[%s] [%4s]", L"ab", std::wstring(L"c")), L"[ab] [   c]"},
      {fFormatted(64, L"100%% %x%d", 9), L"100% x9"},  // %x takes no argument
      {fFormatted(64, L"plain"), L"plain"},
      {fFormatted(64, L"%-3d", 5), L"-3d"},  // a minus is a letter: copied, no argument taken
      {fFormatted(64, L"%d and %5d", -4, -12), L"-4 and   -12"},
      {fFormatted(64, L"%05d", -12), L"-0012"},
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
}

TEST(WideFormat, BufferLimits) {
  wchar_t buffer[8] = {L'#', L'#', L'#', L'#', L'#', L'#', L'#', L'#'};
  EXPECT_EQ(fFormatWide(buffer, 0, L"abc"), 0);
  EXPECT_EQ(buffer[0], L'#') << "size 0 leaves the buffer untouched";
  EXPECT_EQ(fFormatWide(buffer, 4, nullptr), 0);
  EXPECT_EQ(buffer[0], L'#');

  EXPECT_EQ(fFormatWide(buffer, 1, L"abc"), 0);
  EXPECT_EQ(buffer[0], 0);
  EXPECT_EQ(buffer[1], L'#');

  EXPECT_EQ(fFormatted(5, L"abcdefgh"), L"abcd");
  EXPECT_EQ(fFormatted(5, L"ab%05d", 7), L"ab00");  // cut inside a conversion
  EXPECT_EQ(fFormatted(5, L"a%f", 1.0), L"a1.0");  // a real is cut too
  EXPECT_EQ(fFormatted(6, L"%8s", L"x"), L"     ");
}

TEST(WideFormat, FormatEndingInsideAConversionStopsThere) {
  EXPECT_EQ(fFormatted(64, L"ab%"), L"ab");
  EXPECT_EQ(fFormatted(64, L"ab%05", 3), L"ab");
  EXPECT_EQ(fFormatted(64, L"ab%.2l", 3), L"ab");
}

TEST(WideFormat, NullTextEndsFormattingWithZero) {
  wchar_t buffer[32];
  const wchar_t* none = nullptr;
  EXPECT_EQ(fFormatWide(buffer, 32, L"ab%scd", none), 0);
  EXPECT_EQ(std::wstring(buffer), L"ab");
  EXPECT_EQ(fFormatWide(buffer, 32, L"x%sy", nullptr), 0);
  EXPECT_EQ(std::wstring(buffer), L"x");
}

TEST(WideFormat, MismatchedOrMissingArgumentsWriteNothing) {
  struct Case {
    std::wstring got, want;
  };
  const Case cases[] = {
      {fFormatted(64, L"[%s]", 5), L"[]"},             // an int for a text
      {fFormatted(64, L"[%d]", L"five"), L"[]"},       // a text for an int
      {fFormatted(64, L"[%d]", 2.5), L"[]"},           // a real for an int
      {fFormatted(64, L"[%f]", 3), L"[]"},             // an int for a real
      {fFormatted(64, L"[%d][%d][%s]", 1), L"[1][][]"}, // more conversions than arguments
      {fFormatted(64, L"%s=%d", 4, 9), L"=9"},          // a mismatch still uses up its argument
  };
  for (const Case& c : cases) EXPECT_EQ(c.got, c.want);
}

}  // namespace
}  // namespace ZAN
