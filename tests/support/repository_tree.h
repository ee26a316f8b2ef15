#pragma once

#include <memory>
#include <string>

#include "engine/resources/repository.h"
#include "support/start_folder.h"

namespace ZAN::test {

// A throw-away start folder whose "Resources" files are served by a real
// repository, installed as the application's repository while it lives.
// Construct it before the first use of the file system.
class ZC_REPOSITORY_TREE {
 public:
  ZC_REPOSITORY_TREE();
  // Collects (tests give back what they took) and uninstalls the repository.
  ~ZC_REPOSITORY_TREE();

  // Writes a loose file of the data tree; call before fMountFiles.
  void fWrite(const std::string& name, const std::string& bytes) const;
  // Makes the repository see the loose files written so far.
  void fMountFiles();
  // Holders of the entry's loaded object, -1 when there is no such entry.
  int fReferences(const std::string& name);

  ZC_START_FOLDER start;
  std::unique_ptr<ZC_REPOSITORY> repository;
};

}  // namespace ZAN::test
