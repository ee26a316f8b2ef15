#pragma once

#include <memory>
#include <string>
#include <vector>

#include "audio/loopback.h"
#include "support/repository_tree.h"

namespace ZAN::test {

// The loopback manager plus a repository over a throw-away data tree, made
// the application's repository while the test runs.
class ZC_REPOSITORY_TEST : public ZC_LOOPBACK_TEST {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Writes a file into the data tree; call before fMountFiles.
  void fWrite(const std::string& name, const std::vector<unsigned char>& bytes);
  void fWrite(const std::string& name, const std::string& text) { tree->fWrite(name, text); }
  void fMountFiles() { tree->fMountFiles(); }
  int fReferences(const std::string& name) { return tree->fReferences(name); }

  ZC_REPOSITORY* repository = nullptr;

 private:
  std::unique_ptr<ZC_REPOSITORY_TREE> tree;
};

}  // namespace ZAN::test
