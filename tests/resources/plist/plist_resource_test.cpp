/*
 * Loads lists from mounted files into a root dictionary and a selected sub-dictionary, and checks
 * what both hold after a missing file, a missing key and a parse error. One resource is used
 * throughout, so the expectations build on the loads before them.
 */
#include "engine/resources/plist/plist_resource.h"

#include <gtest/gtest.h>

#include <stdexcept>

#include "support/repository_tree.h"

namespace ZAN {
namespace {

const char kList[] =
    "<plist><dict><key>level</key><dict><key>name</key><string>first</string></dict>"
    "<key>items</key><array/></dict></plist>";

TEST(PlistResource, LoadsSelectsAndGivesTheBytesBack) {
  test::ZC_REPOSITORY_TREE tree;
  tree.fWrite("list.plist", kList);
  tree.fWrite("other.plist", "<plist><dict><key>x</key><true/></dict></plist>");
  tree.fWrite("broken.plist", "<plist><dict><key>k</key></dict></plist>");
  tree.fMountFiles();

  gPlistResource resource;
  EXPECT_FALSE(resource.fLoad("absent.plist", nullptr));
  EXPECT_FALSE(resource.fRoot().fHasKey("level"));

  ASSERT_TRUE(resource.fLoad("list.plist", "level"));
  EXPECT_EQ(resource.fSelected().fGetString("name"), "first");
  EXPECT_EQ(tree.fReferences("list.plist"), 0);
  // The value of items is an array, so the cast to a dictionary throws before the selection is
  // replaced.
  EXPECT_THROW(resource.fSelect("items"), boost::bad_any_cast);
  EXPECT_EQ(resource.fSelected().fGetString("name"), "first");

  // A key the new list lacks: root holds the new list, selected its old contents.
  EXPECT_FALSE(resource.fLoad("other.plist", "level"));
  EXPECT_TRUE(resource.fRoot().fGetBool("x"));
  EXPECT_EQ(resource.fSelected().fGetString("name"), "first");

  EXPECT_THROW(resource.fLoad("broken.plist", nullptr), std::runtime_error);
  EXPECT_EQ(tree.fReferences("broken.plist"), 0) << "the bytes go back also when parsing throws";
  // Still the root from other.plist: the failed parse replaced nothing.
  EXPECT_TRUE(resource.fRoot().fGetBool("x"));
}

}  // namespace
}  // namespace ZAN
