#include "engine/text/utf8.h"

#include <gtest/gtest.h>

namespace ZAN {
namespace {

TEST(Utf8, DecodeReplacesEachBadSequenceOnce) {
  struct ZS_CASE {
    const char* bytes;
    std::wstring text;
  };
  const ZS_CASE cases[] = {
      {"plain", L"plain"},
      {"J\xc3\xbcrgen \xe2\x82\xac \xf0\x9f\x98\x80", L"J\u00fcrgen \u20ac \U0001F600"},
      {"a\xff" "b", L"a\ufffdb"},                  // a byte that never leads
      {"a\xe2\x82", L"a\ufffd"},                   // cut short at the end
      {"\xe2\x82" "b", L"\ufffdb"},                // cut short by a plain byte
      {"\xc0\xaf", L"\ufffd\ufffd"},               // overlong form of '/'
      {"\xed\xa0\x80", L"\ufffd\ufffd\ufffd"},     // an encoded surrogate
      {"\xf4\x90\x80\x80", L"\ufffd\ufffd\ufffd\ufffd"},  // above U+10FFFF
      {"\x80\x80", L"\ufffd\ufffd"},               // stray continuation bytes
  };
  for (const ZS_CASE& c : cases) {
    SCOPED_TRACE(c.bytes);
    EXPECT_EQ(fDecodeUtf8(c.bytes), c.text);
  }
}

TEST(Utf8, EncodeRoundTripsAndReplacesNonCodePoints) {
  const std::wstring text = L"J\u00fcrgen \u20ac \U0001F600";
  EXPECT_EQ(fDecodeUtf8(fEncodeUtf8(text)), text);
  EXPECT_EQ(fEncodeUtf8(std::wstring(1, static_cast<wchar_t>(0xD800))), "\xef\xbf\xbd");
  EXPECT_EQ(fEncodeUtf8(std::wstring(1, static_cast<wchar_t>(0x110000))), "\xef\xbf\xbd");
}

}  // namespace
}  // namespace ZAN
