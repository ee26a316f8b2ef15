#pragma once
// The built data tree as the game sees it: groups read through the engine's
// file system, protected ones with the build's archive password.

#include <cstdint>
#include <string>
#include <vector>

namespace content::test {

// Every group the content target stages.
extern const std::vector<std::string> kProtectedGroups;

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

}  // namespace content::test
