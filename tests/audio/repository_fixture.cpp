#include "audio/repository_fixture.h"

#include <unistd.h>

#include <cstdlib>
#include <filesystem>

#include "engine/SERVICE/game.h"
#include "engine/resources/file_system.h"
#include "engine/resources/resource.h"

namespace ZAN::test {

namespace {

// The file system fixes its root at the folder current on its first use, so
// every test (each in its own process) starts in a fresh temporary folder.
std::string fMakeStartFolder() {
  std::string pattern = (std::filesystem::temp_directory_path() / "sound-test-XXXXXX").string();
  if (!mkdtemp(pattern.data())) std::abort();
  std::filesystem::create_directory(pattern + "/Resources");
  std::filesystem::current_path(pattern);
  return pattern;
}

}  // namespace

void ZC_REPOSITORY_TEST::SetUp() {
  ZC_LOOPBACK_TEST::SetUp();
  startFolder = fMakeStartFolder();
  ZC_FILE_SYSTEM::fGetFileSystem();
  repository = std::make_unique<ZC_REPOSITORY>();
  zcAPP_REPOSITORY = repository.get();
}

void ZC_REPOSITORY_TEST::TearDown() {
  // Tests give back what they took; the collect then takes every sound out
  // of the manager and frees its bytes before the manager goes.
  repository->fCollect();
  zcAPP_REPOSITORY = nullptr;
  repository.reset();
  ZC_LOOPBACK_TEST::TearDown();
  std::filesystem::remove_all(startFolder);
}

void ZC_REPOSITORY_TEST::fWrite(const std::string& name, const std::vector<unsigned char>& bytes) {
  ASSERT_TRUE(fWriteFile(startFolder + "/Resources/" + name, bytes));
}

void ZC_REPOSITORY_TEST::fWrite(const std::string& name, const std::string& text) {
  fWrite(name, std::vector<unsigned char>(text.begin(), text.end()));
}

void ZC_REPOSITORY_TEST::fMountFiles() { ASSERT_EQ(repository->fMount("", ""), 1); }

int ZC_REPOSITORY_TEST::fReferences(const std::string& name) {
  ZS_RESOURCE* entry = repository->fFindEntry(name);
  return entry ? entry->references : -1;
}

}  // namespace ZAN::test
