/*
 * Stores values by key and reads them back through typed getters, which succeed only for the exact
 * type held. Values loaded from list text keep the parser's own types, nested dictionaries come
 * back as copies, and a load that throws leaves earlier entries in place.
 */
#include "engine/resources/plist/plist_dictionary.h"

#include <gtest/gtest.h>

#include <string>

namespace ZAN {
namespace {

TEST(PlistDictionary, TypedAccessHoldsExactTypes) {
  gPlistDictionary dictionary;
  dictionary.fSetInt("k", 5);
  EXPECT_EQ(dictionary.fGetInt("k"), 5);
  // 5 would fit an unsigned, but the getter casts and does not convert, so the stored int makes it
  // throw.
  EXPECT_THROW(dictionary.fGetUnsigned("k"), boost::bad_any_cast);
  dictionary.fSetString("k", "text");
  EXPECT_EQ(dictionary.fGetString("k"), "text");
  dictionary.fSetUnsigned("u", 7u);
  dictionary.fSetFloat("f", 0.25f);
  EXPECT_EQ(dictionary.fGetUnsigned("u"), 7u);
  EXPECT_EQ(dictionary.fGetFloat("f"), 0.25f);
  EXPECT_FALSE(dictionary.fHasKey("absent"));
  // An absent key throws the same exception as a wrong type; fHasKey tells the two apart.
  EXPECT_THROW(dictionary.fGetBool("absent"), boost::bad_any_cast);
}

TEST(PlistDictionary, LoadedValuesKeepTheirListTypes) {
  const std::string text =
      "<plist><dict><key>n</key><integer>3</integer><key>s</key><string>x</string>"
      "<key>b</key><true/><key>d</key><dict><key>inner</key><string>y</string></dict></dict></plist>";
  gPlistDictionary dictionary;
  ASSERT_TRUE(dictionary.fLoadFromMemory(text.data(), static_cast<uint32_t>(text.size())));
  // The parser stores integers as long long, so even a small 3 is not an int here.
  EXPECT_THROW(dictionary.fGetInt("n"), boost::bad_any_cast);
  EXPECT_EQ(dictionary.fGetString("s"), "x");
  EXPECT_TRUE(dictionary.fGetBool("b"));

  gPlistDictionary inner = dictionary.fGetDictionary("d");
  inner.fSetString("inner", "changed");
  EXPECT_EQ(dictionary.fGetDictionary("d").fGetString("inner"), "y");
  EXPECT_THROW(dictionary.fGetDictionary("s"), boost::bad_any_cast);
}

TEST(PlistDictionary, FailedLoadKeepsEntries) {
  gPlistDictionary dictionary;
  dictionary.fSetInt("kept", 1);
  const std::string broken = "<plist><dict><key>k</key></dict></plist>";
  EXPECT_THROW(dictionary.fLoadFromMemory(broken.data(), static_cast<uint32_t>(broken.size())), std::runtime_error);
  EXPECT_EQ(dictionary.fGetInt("kept"), 1);
}

}  // namespace
}  // namespace ZAN
