#include "tests/content/content_tree.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>

#include "engine/SERVICE/result_codes.h"
#include "engine/resources/file_system.h"
#include "engine/resources/resource.h"

namespace content::test {

const std::vector<std::string> kProtectedGroups = {
    "data/share/image/level", "data/share/image/gui",    "data/share/sound",
    "data/share/main/other",  "data/share/levels/pack_1", "data/share/levels/pack_2",
    "data/share/levels/pack_3", "data/share/main/GameProcess", "data/share/main/windows", "data/share/font", "data/en", "data/de"};

std::string sourceDir() { return NONOGRAM_TEST_SOURCE_DIR; }

ContentTree::ContentTree() {
  const std::filesystem::path resources = NONOGRAM_TEST_RESOURCES_DIR;
  std::filesystem::current_path(resources.parent_path());
  ZAN::ZC_FILE_SYSTEM::fGetFileSystem();
  std::ifstream in(NONOGRAM_TEST_BINARY_DIR "/content/pipeline/archive_password", std::ios::binary);
  password_.assign(std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>());
}

bool ContentTree::isArchive(const std::string& group) const {
  const ZAN::ZC_FILE_SYSTEM* fs = ZAN::ZC_FILE_SYSTEM::fGetFileSystem();
  return fs->fGetPathKind(fs->fGetResourcesPath() + group) == 1;
}

std::vector<std::string> ContentTree::list(const std::string& group) const {
  ZAN::ZC_FILE_SYSTEM* fs = ZAN::ZC_FILE_SYSTEM::fGetFileSystem();
  std::vector<std::string> names;
  if (isArchive(group)) {
    fs->fListArchive(group, password_, names);
  } else {
    fs->fListFolder(group, names, false, "*");
  }
  return names;
}

bool ContentTree::read(const std::string& group, const std::string& name, std::vector<std::uint8_t>& bytes,
                       const std::string& password) const {
  ZAN::ZS_RESOURCE entry(name);
  entry.container = group;
  entry.password = password;
  if (ZAN::ZC_FILE_SYSTEM::fGetFileSystem()->fLoadEntry(entry) != ZAN::RC_OK) return false;
  const std::uint8_t* data = static_cast<const std::uint8_t*>(entry.data);
  bytes.assign(data, data + entry.size);
  ZAN::ZC_FILE_SYSTEM::fFreeEntryData(entry);
  return true;
}

}  // namespace content::test
