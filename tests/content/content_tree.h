#pragma once
// The built data tree as the game sees it: groups read through the engine's
// file system, protected ones with the build's archive password.

#include <cstdint>
#include <string>
#include <vector>

#include <pugixml.hpp>

namespace content::test {

class ContentTree {
 public:
  // Makes the folder above "Resources" current before the engine's file
  // system is first made, so that it adopts the built tree.
  ContentTree();

  const std::string& password() const { return password_; }
  bool isArchive(const std::string& group) const;
  std::vector<std::string> list(const std::string& group) const;
  // The entry's bytes; false when it cannot be read with `password`.
  bool read(const std::string& group, const std::string& name, std::vector<std::uint8_t>& bytes,
            const std::string& password) const;
  bool read(const std::string& group, const std::string& name, std::vector<std::uint8_t>& bytes) const {
    return read(group, name, bytes, password_);
  }

 private:
  std::string password_;
};

std::string sourceDir();

// The entry parsed; a failure to read or parse fails the calling test.
pugi::xml_document document(const ContentTree& tree, const std::string& group, const std::string& name);

// The groups the game mounts with the password: the two it mounts before it
// reads "resource_list.xml", every group that list names, and one language
// group per column of the string table.
std::vector<std::string> protectedGroups(const ContentTree& tree);

// The packs of "packs_description.xml" in file order.
struct PackGroup {
  int id = 0;
  std::string path;  // the pack's level group
};
std::vector<PackGroup> packGroups(const ContentTree& tree);

// The languages of the string table's header, in column order.
std::vector<std::string> languages();

}  // namespace content::test
