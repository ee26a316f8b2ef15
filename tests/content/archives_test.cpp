// Every protected group opens with the build's password and only with it,
// through the engine's own reader.

#include <gtest/gtest.h>

#include <algorithm>

#include "engine/resources/file_system.h"
#include "tests/content/content_tree.h"

namespace content::test {
namespace {

TEST(ContentArchives, EveryEntryOpensWithThePasswordAndNotWithout) {
  const ContentTree tree;
  ASSERT_EQ(tree.password().size(), 18u);
  const ZAN::ZC_FILE_SYSTEM* fs = ZAN::ZC_FILE_SYSTEM::fGetFileSystem();
  for (const std::string& group : kProtectedGroups) {
    const std::vector<std::string> names = tree.list(group);
    ASSERT_FALSE(names.empty()) << group;
    EXPECT_TRUE(std::is_sorted(names.begin(), names.end())) << group;
    for (const std::string& name : names) {
      EXPECT_EQ(name.find(' '), std::string::npos) << group << " " << name;
      EXPECT_LT(name.size(), 260u) << group;
      std::vector<std::uint8_t> bytes;
      EXPECT_TRUE(tree.read(group, name, bytes)) << group << " " << name;
    }
    if (!tree.isArchive(group)) continue;  // the development form stages folders
    EXPECT_EQ(fs->fGetArchiveMagic(group), 0x00034B50) << group;
    EXPECT_EQ(fs->fCheckArchivePassword(group, tree.password()), 0) << group;
    EXPECT_NE(fs->fCheckArchivePassword(group, "not-the-password-x"), 0) << group;
    std::vector<std::uint8_t> bytes;
    EXPECT_FALSE(tree.read(group, names[0], bytes, "not-the-password-x")) << group;
    EXPECT_FALSE(tree.read(group, names[0], bytes, "")) << group << ": entries are encrypted";
  }
}

}  // namespace
}  // namespace content::test
