/*
 * Checks a loader: the list of entries it builds from XML, the default job that works through
 * them, and the thread it runs a job on. The first tests need no thread, as they call the job
 * directly. The later ones give the loader a job of their own and use atomic flags to fix the
 * moment at which the loader is examined or deleted.
 */
#include "engine/platform/loader.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <atomic>
#include <chrono>
#include <thread>
#include <iterator>
#include <vector>

#include "engine/SERVICE/result_codes.h"

namespace ZAN {
namespace {

// The empty overrides leave just the inherited loading behaviour to test.
class ZC_TEST_LOADER : public ZC_LOADER {
 public:
  using ZC_LOADER::ZC_LOADER;
  void fDraw() override {}
  void fUpdate() override {}
};

pugi::xml_document fParse(const char* text) {
  pugi::xml_document document;
  EXPECT_TRUE(document.load_string(text));
  return document;
}

TEST(Loader, EntriesFromChildElements) {
  auto document = fParse(
      "<list><a TYPE='Image' PATH='x.png'/><!-- note --><b TYPE='sound'/><c PATH='m'/>"
      "<d TYPE='Sound'/><e TYPE='Mesh'/><f TYPE='V'/><g TYPE='Xml'/></list>");
  ZC_TEST_LOADER loader(document.first_child());
  // The XML comment between the elements is not an entry, so seven are counted.
  EXPECT_EQ(loader.entryCount, 7);
  std::vector<int> types;
  for (const auto& entry : loader.entries) types.push_back(entry->type);
  // Type names are case-sensitive: Image, Sound, Mesh, V and Xml give 0 to 4.
  EXPECT_EQ(types, (std::vector<int>{0, 5, 5, 1, 2, 3, 4})) << "lower case and missing TYPE give 5";
  EXPECT_EQ(loader.entries.front()->path, "x.png");
  EXPECT_EQ((*std::next(loader.entries.begin()))->path, "");
  EXPECT_EQ(loader.fGetJobResult(), 0) << "not started";
}

TEST(Loader, DefaultJobReportsTruncatedShares) {
  // A job that stops after `walked` of `count` entries has reported
  // walked / count * 100, truncated: 33 and 66 for a third and two thirds.
  struct Case {
    const char* xml;
    int count;
    int progress;
  };
  const Case cases[] = {
      {"<l><a/><b/><c/></l>", 3, 100},
      {"<l><a/></l>", 3, 33},
      {"<l><a/><b/></l>", 3, 66},
      {"<l/>", 0, 0},  // no children: progress stays 0
  };
  for (const Case& c : cases) {
    auto document = fParse(c.xml);
    ZC_TEST_LOADER loader(document.first_child());
    // Replaces the real count, so a list with one child and a count of 3 ends after 1 / 3 * 100 =
    // 33.
    loader.entryCount = c.count;
    EXPECT_EQ(ZC_LOADER::fDefaultLoadJob(&loader), RC_OK);
    EXPECT_EQ(loader.fGetProgress(), c.progress) << c.xml;
    // The job uses up the entries as it goes and must leave the lock free.
    EXPECT_TRUE(loader.entries.empty());
    EXPECT_FALSE(loader.lock.fIsLocked());
  }
  EXPECT_EQ(ZC_LOADER::fDefaultLoadJob(nullptr), RC_FAIL);
}

std::atomic<bool> gRelease{false};
int fHeldJob(ZC_LOADER* loader) {
  loader->fSetProgress(40);
  while (!gRelease) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  loader->fSetProgress(100);
  return RC_LOAD_FAILED;
}

TEST(Loader, JobResultAfterTheThreadEnds) {
  ZC_TEST_LOADER loader(&fHeldJob);
  ZS_THREAD* thread = loader.fStart();
  ASSERT_EQ(loader.thread, thread);
  while (loader.progress.load() != 40) std::this_thread::yield();
  // The progress of 40 shows that the job has begun, and it cannot end before gRelease is set, so
  // the result is sure to be THREAD_STILL_ACTIVE.
  EXPECT_EQ(loader.fGetJobResult(), THREAD_STILL_ACTIVE);
  gRelease = true;
  thread->fJoin();
  EXPECT_EQ(loader.fGetProgress(), 100);
  EXPECT_EQ(loader.fGetJobResult(), RC_LOAD_FAILED);
}

std::atomic<bool> gSlowJobFinished{false};
int fSlowJob(ZC_LOADER* loader) {
  // Long enough for the delete in the test to begin while the job still runs.
  std::this_thread::sleep_for(std::chrono::milliseconds(50));
  loader->fSetProgress(100);  // touches the loader: it must still exist
  gSlowJobFinished = true;
  return RC_OK;
}

TEST(Loader, DeletingALoaderWaitsForItsJob) {
  auto* loader = new ZC_TEST_LOADER(&fSlowJob);
  ZS_THREAD* thread = loader->fStart();
  delete loader;
  // The flag is set at the end of the job, so finding it set right after the delete shows that the
  // destructor waited.
  EXPECT_TRUE(gSlowJobFinished);
  // The thread record outlives the loader, so its exit code can still be read.
  EXPECT_EQ(thread->fGetExitCode(), RC_OK);
}

}  // namespace
}  // namespace ZAN
