#include "audio/repository_fixture.h"

namespace ZAN::test {

void ZC_REPOSITORY_TEST::SetUp() {
  ZC_LOOPBACK_TEST::SetUp();
  tree = std::make_unique<ZC_REPOSITORY_TREE>();
  repository = tree->repository.get();
}

void ZC_REPOSITORY_TEST::TearDown() {
  // Tests give back what they took; the tree's collect then takes every sound
  // out of the manager and frees its bytes before the manager goes.
  tree.reset();
  repository = nullptr;
  ZC_LOOPBACK_TEST::TearDown();
}

void ZC_REPOSITORY_TEST::fWrite(const std::string& name, const std::vector<unsigned char>& bytes) {
  tree->fWrite(name, std::string(bytes.begin(), bytes.end()));
}

}  // namespace ZAN::test
