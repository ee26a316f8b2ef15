#pragma once

#include <memory>
#include <string>

#include "audio/loopback.h"
#include "engine/resources/repository.h"

namespace ZAN::test {

// The loopback manager plus a repository over a throw-away data tree, made
// the application's repository while the test runs.
class ZC_REPOSITORY_TEST : public ZC_LOOPBACK_TEST {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Writes a file into the data tree; call before fMountFiles.
  void fWrite(const std::string& name, const std::vector<unsigned char>& bytes);
  void fWrite(const std::string& name, const std::string& text);
  // Makes the repository see the files written so far.
  void fMountFiles();
  // Holders of the entry's loaded object.
  int fReferences(const std::string& name);

  std::unique_ptr<ZC_REPOSITORY> repository;

 private:
  std::string startFolder;
};

}  // namespace ZAN::test
