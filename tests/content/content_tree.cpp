/*
 * Gives the content tests one way into the built data tree. Constructing a ContentTree changes the
 * process's current folder, makes the engine's file system and loads the password, so a tree has
 * to exist before a group is read. The free functions build on read(): document() parses one
 * entry, and the pack and group lists come from documents parsed that way. The language names come
 * from the string table in the source folder instead.
 */
#include "tests/content/content_tree.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>

#include "engine/SERVICE/result_codes.h"
#include "engine/resources/file_system.h"
#include "engine/resources/resource.h"

namespace content::test {

namespace {

const char* const kOther = "data/share/main/other";

}  // namespace

std::string sourceDir() { return NONOGRAM_TEST_SOURCE_DIR; }

pugi::xml_document document(const ContentTree& tree, const std::string& group, const std::string& name) {
  pugi::xml_document parsed;
  std::vector<std::uint8_t> bytes;
  // A failed read is recorded but does not stop here: the empty buffer then fails to parse as
  // well, and the caller gets an empty document.
  EXPECT_TRUE(tree.read(group, name, bytes)) << group << " " << name;
  EXPECT_TRUE(parsed.load_buffer(bytes.data(), bytes.size())) << group << " " << name;
  return parsed;
}

std::vector<std::string> languages() {
  std::ifstream table(sourceDir() + "/content/strings/strings.tsv");
  std::string line;
  // Stops at the first line that is neither empty nor a comment, which is taken as the header.
  while (std::getline(table, line) && (line.empty() || line[0] == '#')) {
  }
  std::vector<std::string> columns;
  std::istringstream header(line);
  for (std::string column; std::getline(header, column, '\t');) columns.push_back(column);
  // A header with the columns key, en and de leaves en and de, which protectedGroups() turns into
  // data/en and data/de.
  if (!columns.empty()) columns.erase(columns.begin());  // the key column
  return columns;
}

std::vector<std::string> protectedGroups(const ContentTree& tree) {
  std::vector<std::string> groups = {kOther, "data/share/image/gui"};
  const pugi::xml_document list = document(tree, kOther, "resource_list.xml");
  for (pugi::xml_node child : list.document_element().children()) {
    if (const pugi::xml_attribute value = child.attribute("value")) groups.push_back(value.value());
  }
  for (const std::string& language : languages()) groups.push_back("data/" + language);
  return groups;
}

std::vector<PackGroup> packGroups(const ContentTree& tree) {
  std::vector<PackGroup> packs;
  const pugi::xml_document description = document(tree, kOther, "packs_description.xml");
  for (pugi::xml_node pack : description.document_element().children("pack")) {
    packs.push_back({pack.attribute("id").as_int(-1), pack.attribute("path").value()});
  }
  return packs;
}

ContentTree::ContentTree() {
  const std::filesystem::path resources = NONOGRAM_TEST_RESOURCES_DIR;
  std::filesystem::current_path(resources.parent_path());
  ZAN::ZC_FILE_SYSTEM::fGetFileSystem();
  // Taken byte for byte, so a line break at the end of the file would become part of the password.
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
  // On failure the caller's bytes keep what they held before.
  if (ZAN::ZC_FILE_SYSTEM::fGetFileSystem()->fLoadEntry(entry) != ZAN::RC_OK) return false;
  const std::uint8_t* data = static_cast<const std::uint8_t*>(entry.data);
  // Copied before the entry's data is freed below, so the caller's bytes outlive the entry.
  bytes.assign(data, data + entry.size);
  ZAN::ZC_FILE_SYSTEM::fFreeEntryData(entry);
  return true;
}

}  // namespace content::test
