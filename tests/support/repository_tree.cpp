/*
 * Ties a temporary data tree to a live repository, installed globally for the code under test.
 * Files are written first, then mounted, then looked up.
 */
#include "support/repository_tree.h"

#include <gtest/gtest.h>

#include "engine/SERVICE/game.h"
#include "engine/resources/file_system.h"
#include "engine/resources/resource.h"

namespace ZAN::test {

ZC_REPOSITORY_TREE::ZC_REPOSITORY_TREE() {
  // Makes the Resources folder exist before the file system is first asked for.
  start.fWrite("Resources/.keep", "");
  ZC_FILE_SYSTEM::fGetFileSystem();
  repository = std::make_unique<ZC_REPOSITORY>();
  zcAPP_REPOSITORY = repository.get();
}

ZC_REPOSITORY_TREE::~ZC_REPOSITORY_TREE() {
  // Collects while the global pointer is still set.
  repository->fCollect();
  zcAPP_REPOSITORY = nullptr;
}

void ZC_REPOSITORY_TREE::fWrite(const std::string& name, const std::string& bytes) const {
  start.fWrite("Resources/" + name, bytes);
}

// A failed assertion leaves only this function; the calling test runs on.
void ZC_REPOSITORY_TREE::fMountFiles() { ASSERT_EQ(repository->fMount("", ""), 1); }

int ZC_REPOSITORY_TREE::fReferences(const std::string& name) {
  const ZS_RESOURCE* entry = repository->fFindEntry(name);
  return entry ? entry->references : -1;
}

}  // namespace ZAN::test
