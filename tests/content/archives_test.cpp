// Every protected group opens with the build's password and only with it,
// through the engine's own reader.

#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <set>

#include "engine/resources/file_system.h"
#include "tests/content/content_tree.h"

namespace content::test {
namespace {

constexpr int kZipMagic = 0x00034B50;  // "PK\3" and a zero byte

TEST(ContentArchives, EveryEntryOpensWithThePasswordAndNotWithout) {
  const ContentTree tree;
  ASSERT_EQ(tree.password().size(), 18u);
  const ZAN::ZC_FILE_SYSTEM* fs = ZAN::ZC_FILE_SYSTEM::fGetFileSystem();
  for (const std::string& group : protectedGroups(tree)) {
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
    EXPECT_EQ(fs->fGetArchiveMagic(group), kZipMagic) << group;
    EXPECT_EQ(fs->fCheckArchivePassword(group, tree.password()), 0) << group;
    EXPECT_NE(fs->fCheckArchivePassword(group, "not-the-password-x"), 0) << group;
    std::vector<std::uint8_t> bytes;
    EXPECT_FALSE(tree.read(group, names[0], bytes, "not-the-password-x")) << group;
    EXPECT_FALSE(tree.read(group, names[0], bytes, "")) << group << ": entries are encrypted";
  }
}

// A group staged but not named by the resource list would never be mounted,
// and one named but not staged would be skipped without a word.
TEST(ContentArchives, TheResourceListMountsEveryStagedGroup) {
  const ContentTree tree;
  namespace fs = std::filesystem;
  const fs::path resources = NONOGRAM_TEST_RESOURCES_DIR;
  const auto isArchive = [&](const fs::directory_entry& entry) {
    return entry.is_regular_file() &&
           ZAN::ZC_FILE_SYSTEM::fGetFileSystem()->fGetArchiveMagic(fs::relative(entry.path(), resources).generic_string()) ==
               kZipMagic;
  };
  std::set<std::string> staged;
  for (const fs::directory_entry& entry : fs::recursive_directory_iterator(resources / "data")) {
    const std::string group = fs::relative(entry.path(), resources).generic_string();
    if (isArchive(entry)) staged.insert(group);
    if (!entry.is_directory()) continue;
    // A folder group holds plain files only; "data" and the folders above
    // the archives hold groups.
    const bool holdsGroups = std::any_of(
        fs::directory_iterator(entry.path()), fs::directory_iterator(), [&](const fs::directory_entry& inner) {
          return inner.is_directory() || isArchive(inner);
        });
    if (!holdsGroups && !fs::is_empty(entry.path())) staged.insert(group);
  }
  const std::vector<std::string> listed = protectedGroups(tree);
  EXPECT_EQ(std::set<std::string>(listed.begin(), listed.end()), staged);
  EXPECT_EQ(std::set<std::string>(listed.begin(), listed.end()).size(), listed.size()) << "a group listed twice";
}

}  // namespace
}  // namespace content::test
