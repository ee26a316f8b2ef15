/*
 * Checks thread records: the exit code a body leaves, the list of running threads, and stopping a
 * thread by request. Bodies wait on a gate or on the stop request, so each test decides when a
 * thread may end. A record leaves the list when its thread ends but can still be asked for its
 * exit code.
 */
#include "engine/platform/posix/thread.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <atomic>
#include <chrono>

#include "engine/SERVICE/result_codes.h"

namespace ZAN {
namespace {

bool fIsListed(const ZS_THREAD* record) {
  // Searches its own copy of the list and compares addresses only, so the record is not read.
  auto threads = fGetThreads();
  return std::find(threads.begin(), threads.end(), record) != threads.end();
}

// A body that holds until the test opens its gate, then returns the value it
// was given.
struct ZS_GATED {
  // Atomic, because the test sets it while the body polls it on another thread.
  std::atomic<bool> open{false};
  int result = 0;
};

int fGatedBody(void* argument) {
  auto* gated = static_cast<ZS_GATED*>(argument);
  while (!gated->open) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return gated->result;
}

int fUntilStopped(void*) {
  while (!fStopRequested()) std::this_thread::sleep_for(std::chrono::milliseconds(1));
  return 5;
}

TEST(Thread, ExitCodeIsTheBodysResultAndRecordLeavesListWhateverTheOrder) {
  ZS_GATED first, second;
  first.result = 7;
  second.result = -3;
  ZS_THREAD* a = fCreateThread(&fGatedBody, &first);
  ZS_THREAD* b = fCreateThread(&fGatedBody, &second);
  EXPECT_NE(a->threadId, b->threadId);
  EXPECT_EQ(a->fGetExitCode(), THREAD_STILL_ACTIVE);
  EXPECT_TRUE(fIsListed(a));
  EXPECT_TRUE(fIsListed(b));

  second.open = true;  // the later thread ends first
  b->fJoin();
  EXPECT_EQ(b->fGetExitCode(), -3);
  EXPECT_FALSE(fIsListed(b));
  EXPECT_TRUE(fIsListed(a));

  first.open = true;
  a->fJoin();
  EXPECT_EQ(a->fGetExitCode(), 7);
  EXPECT_FALSE(fIsListed(a));
}

TEST(Thread, TerminateStopsACooperatingBodyWithFinishedCode) {
  ZS_THREAD* thread = fCreateThread(&fUntilStopped, nullptr);
  EXPECT_FALSE(fStopRequested()) << "the main thread is never asked to stop";
  EXPECT_TRUE(thread->fTerminate());
  // The body returned 5, but a terminated thread reports RC_FINISHED in its place.
  EXPECT_EQ(thread->fGetExitCode(), RC_FINISHED);
  EXPECT_FALSE(fIsListed(thread));
  EXPECT_TRUE(thread->fTerminate()) << "terminating an ended thread is harmless";
}

TEST(Thread, TerminateReportsFalseForABodyThatDoesNotStop) {
  ZS_GATED gated;
  gated.result = 2;
  ZS_THREAD* thread = fCreateThread(&fGatedBody, &gated);
  // The gated body never looks at the stop request, so fTerminate gives up and the thread stays
  // running and listed.
  EXPECT_FALSE(thread->fTerminate());
  EXPECT_EQ(thread->fGetExitCode(), THREAD_STILL_ACTIVE);
  EXPECT_TRUE(fIsListed(thread));
  // The gate must open and the thread be joined before gated goes out of scope, as the body still
  // reads it.
  gated.open = true;
  thread->fJoin();
  EXPECT_EQ(thread->fGetExitCode(), 2);
}

TEST(Thread, RemoveThreadOfAnUnlistedRecordDoesNothing) {
  ZS_THREAD stranger;
  stranger.threadId = 0;
  const auto before = fGetThreads();
  // A record that was never listed must not cause another one to be removed.
  fRemoveThread(&stranger);
  EXPECT_EQ(fGetThreads(), before);
}

}  // namespace
}  // namespace ZAN
