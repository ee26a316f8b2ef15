/*
 * Feeds XML property lists to Plist::readProperties and checks the type and value each kind of
 * element becomes, then the conversions of dates and base64 text, and last the errors for
 * malformed documents. Small helpers wrap an element into a whole document, so a test can give
 * just the part that matters. The malformed cases also check that the output map is left alone.
 */
#include <gtest/gtest.h>

#include <cstring>
#include <stdexcept>
#include <string>

#include "engine/resources/plist/base64_decoder.h"
#include "engine/resources/plist/plist.h"
#include "resources/plist/plist_test_support.h"

namespace ZAN {
namespace {

// Parses into a fresh map, so nothing from another read can show up; parse errors pass on to the
// caller.
PlistDictionaryMap fRead(const std::string& text) {
  PlistDictionaryMap out;
  Plist::readProperties(text.data(), static_cast<int64_t>(text.size()), out);
  return out;
}

std::string fPlist(const std::string& dictBody) {
  return "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n<plist version=\"1.0\"><dict>" + dictBody + "</dict></plist>";
}

// Returns the value still wrapped, so the test has to name the exact type that was stored.
boost::any fValue(const std::string& element) { return fRead(fPlist("<key>v</key>" + element)).at("v"); }

TEST(PlistXml, EveryValueKind) {
  const PlistDictionaryMap map = fRead(fPlist(
      "<key>name</key><string>demo &amp; co</string>"
      "<key>count</key><integer>3</integer>"
      "<key>ratio</key><real>0.5</real>"
      "<key>on</key><true/><key>off</key><false/>"
      "<key>blob</key><data>QUJD</data>"
      "<key>when</key><date>2001-01-01T00:00:00Z</date>"
      "<!-- a comment does not break a pair --><key>list</key><!-- here neither -->"
      "<array><integer>1</integer><dict><key>x</key><string>y</string></dict></array>"));
  EXPECT_EQ(boost::any_cast<std::string>(map.at("name")), "demo & co");
  EXPECT_EQ(boost::any_cast<long long>(map.at("count")), 3);
  EXPECT_EQ(boost::any_cast<double>(map.at("ratio")), 0.5);
  EXPECT_TRUE(boost::any_cast<bool>(map.at("on")));
  EXPECT_FALSE(boost::any_cast<bool>(map.at("off")));
  EXPECT_EQ(boost::any_cast<PlistData>(map.at("blob")), (PlistData{'A', 'B', 'C'}));
  // From 1970 to 2001 there are 31 years of 365 days and 8 leap days: 11323 days of 86400 seconds
  // give 978307200.
  EXPECT_EQ(boost::any_cast<PlistDate>(map.at("when")).seconds(), 978307200);
  const PlistArray& list = boost::any_cast<const PlistArray&>(map.at("list"));
  ASSERT_EQ(list.size(), 2u);
  EXPECT_EQ(boost::any_cast<long long>(list[0]), 1);
  EXPECT_EQ(boost::any_cast<std::string>(boost::any_cast<const PlistDictionaryMap&>(list[1]).at("x")), "y");
}

TEST(PlistXml, TextConversions) {
  struct Case {
    const char* element;
    long long integer;
  };
  // Leading blanks are skipped and reading stops at the first character that is not a digit, so
  // "-12abc" gives -12; without any digits the result is 0.
  for (const Case& c : {Case{"<integer>  -12abc</integer>", -12}, Case{"<integer>abc</integer>", 0},
                        Case{"<integer>2147483647</integer>", 2147483647}}) {
    EXPECT_EQ(boost::any_cast<long long>(fValue(c.element)), c.integer) << c.element;
  }
  // 4294967296 is 2 to the power of 32. It throws, where cutting it to 32 bits would quietly give
  // 0.
  EXPECT_THROW(fValue("<integer>4294967296</integer>"), std::runtime_error);
  for (const char* yes : {"yes", "True", "1"}) {
    EXPECT_TRUE(boost::any_cast<bool>(fValue(std::string("<boolean>") + yes + "</boolean>"))) << yes;
  }
  for (const char* no : {"<boolean>no</boolean>", "<boolean>0</boolean>", "<boolean/>"}) {
    EXPECT_FALSE(boost::any_cast<bool>(fValue(no))) << no;
  }
  EXPECT_EQ(boost::any_cast<std::string>(fValue("<string/>")), "");
  EXPECT_TRUE(boost::any_cast<PlistData>(fValue("<data/>")).empty());
  // The exponent is read, 2.5 times 10, and the x after it is ignored.
  EXPECT_EQ(boost::any_cast<double>(fValue("<real>2.5e1x</real>")), 25.0);
}

TEST(PlistXml, Dates) {
  struct Case {
    const char* text;
    int32_t seconds;
  };
  // Fields past their range carry over: month 13 of 2000 is January 2001, and 23:60 on December 31
  // is the next midnight, so both give 978307200. The last case is the greatest signed 32-bit
  // value.
  for (const Case& c : {Case{"1970-01-01T00:00:00Z", 0}, Case{"2001-01-01T00:00:00Z", 978307200},
                        Case{"2000-13-01T00:00:00Z", 978307200}, Case{"2000-12-31T23:60:00Z", 978307200},
                        Case{"2038-01-19T03:14:07Z", 2147483647}}) {
    PlistDate date;
    date.set(c.text);
    EXPECT_EQ(date.seconds(), c.seconds) << c.text;
  }
  // The first would be -1 and the second is one more than 2147483647; neither is clamped or
  // wrapped.
  for (const char* bad : {"1969-12-31T23:59:59Z", "2038-01-19T03:14:08Z", "9999-99-99T99:99:99Z"}) {
    PlistDate date;
    try {
      date.set(bad);
      ADD_FAILURE() << bad;
    } catch (const std::runtime_error& error) {
      EXPECT_STREQ(error.what(), "PlistDate::set() date invalid");
    }
  }
}

TEST(PlistXml, Base64) {
  struct Case {
    const char* text;
    const char* bytes;
  };
  // Four characters carry three bytes. A line break between groups is skipped, padding ends the
  // data, so the QUJD after QQ== is dropped, and a group left incomplete, such as QUI, gives no
  // bytes.
  for (const Case& c : {Case{"QQ==", "A"}, Case{"QUI=", "AB"}, Case{"QUJD", "ABC"}, Case{"QUJD\nQUJD", "ABCABC"},
                        Case{"QQ==QUJD", "A"}, Case{"QUI", ""}, Case{"", ""}}) {
    const PlistData bytes = Plist::decodeBase64Text(c.text);
    EXPECT_EQ(std::string(bytes.begin(), bytes.end()), c.bytes) << c.text;
  }
  EXPECT_EQ(Base64Decoder::valueOf('/'), 63);
  // Padding and characters outside the alphabet have different negative values, so a decoder can
  // end at the first and treat the second in another way.
  EXPECT_EQ(Base64Decoder::valueOf('='), -1);
  EXPECT_EQ(Base64Decoder::valueOf('-'), -2);
}

TEST(PlistXml, LaterPairWins) {
  const PlistDictionaryMap map = fRead(fPlist("<key>a</key><string>1</string><key>a</key><string>2</string>"));
  ASSERT_EQ(map.size(), 1u);
  EXPECT_EQ(boost::any_cast<std::string>(map.at("a")), "2");
}

TEST(PlistXml, MalformedDocuments) {
  struct Case {
    const char* name;
    std::string text;
    const char* message;
  };
  std::string deep = "<plist><dict><key>k</key>";
  // The nesting is well formed, so only its depth can make the read fail. This case has no message
  // to compare, just the exception type.
  for (int i = 0; i < 2000; ++i) deep += "<array>";
  for (int i = 0; i < 2000; ++i) deep += "</array>";
  deep += "</dict></plist>";
  // The first case differs from a binary header in its last digit, so its bytes go to the XML
  // parser, which stops at the < followed by a control character.
  const Case cases[] = {
      {"not binary", std::string("bplist01\xD1\x01\x02\x51<\x10", 14), "Plist: XML parsed with error Could not determine tag type"},
      {"parse error", "<plist><dict></plist>", "Plist: XML parsed with error Start-end tags mismatch"},
      {"no plist", "<other/>", "Plist: XML unknown node type "},
      {"unknown element", fPlist("<key>k</key><thing/>"), "Plist: XML unknown node type thing"},
      {"key missing", fPlist("<string>x</string>"), "Plist: XML dictionary key expected but not found"},
      {"last key", fPlist("<key>k</key>"), "Plist: XML dictionary value expected for key kbut not found"},
      {"two keys", fPlist("<key>k</key><key>m</key><string/>"),
       "Plist: XML dictionary value expected for key kbut found another key node"},
      {"text in array", fPlist("<key>k</key><array>loose</array>"), "Plist: XML unknown node type "},
      {"too deep", deep, nullptr},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.name);
    testing::fExpectReadFails(c.text.data(), static_cast<int64_t>(c.text.size()), c.message);
  }
}

TEST(PlistXml, RootMustBeADictionary) {
  PlistDictionaryMap out = {{"old", boost::any(1)}};
  const std::string text = "<plist><array/></plist>";
  // The array itself parses; the cast of the root fails. bad_any_cast is not a runtime_error, so
  // fExpectReadFails cannot be used and the map is checked here by hand.
  EXPECT_THROW(Plist::readProperties(text.data(), int64_t(text.size()), out), boost::bad_any_cast);
  EXPECT_EQ(out.size(), 1u);
  try {
    Plist::readProperties(nullptr, 0, out);
    ADD_FAILURE();
  } catch (const std::runtime_error& error) {
    EXPECT_STREQ(error.what(), "Plist: Empty plist data");
  }
}

}  // namespace
}  // namespace ZAN
