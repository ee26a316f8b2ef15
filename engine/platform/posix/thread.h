#pragma once

#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <mutex>
#include <thread>
#include <vector>

namespace ZAN {

using ZT_THREAD_FUNCTION = int (*)(void*);

// The exit code of a thread whose body has not returned yet.
inline constexpr int THREAD_STILL_ACTIVE = 259;

// How long fTerminate waits for a body to notice its stop request.
inline constexpr int THREAD_STOP_WAIT_MS = 2000;

// One engine thread. Records are made by fCreateThread and never freed, so a
// record stays valid for exit-code queries after its thread has ended.
//
// A thread cannot be killed safely from outside, so it is ended
// cooperatively: fTerminate raises the record's stop flag, which the body
// polls through fStopRequested, and waits for the body to return.
struct ZS_THREAD {
  uint64_t threadId = 0;
  ZT_THREAD_FUNCTION function = nullptr;
  void* argument = nullptr;

  // Asks the body to stop and waits a bounded time for it. On success the
  // exit code becomes RC_FINISHED and the record leaves the thread list;
  // a body that does not stop in time gives false and keeps running.
  bool fTerminate();
  // Waits as long as it takes for the body to return.
  void fJoin();
  // THREAD_STILL_ACTIVE while the body runs, then its result (or
  // RC_FINISHED after a successful fTerminate).
  int fGetExitCode() const;
  void fRequestStop();
  bool fIsStopRequested() const;

 private:
  friend ZS_THREAD* fCreateThread(ZT_THREAD_FUNCTION function, void* argument);
  friend void fThreadMain(ZS_THREAD* record);

  bool fWaitFinished(int timeoutMs);
  void fJoinHandle();

  std::thread handle;
  std::mutex joinLock;
  std::atomic<int> exitCode{THREAD_STILL_ACTIVE};
  std::atomic<bool> stopRequested{false};
  mutable std::mutex stateLock;
  std::condition_variable finishedSignal;
  bool finished = false;
};

// Starts function(argument) on a new thread at once, at raised priority when
// the system permits it, and lists it in the thread list.
ZS_THREAD* fCreateThread(ZT_THREAD_FUNCTION function, void* argument);

// The start routine of every thread made by fCreateThread.
void fThreadMain(ZS_THREAD* record);

// Takes the record out of the thread list; nothing when it is not listed.
void fRemoveThread(ZS_THREAD* record);

// A snapshot of the thread list: the threads whose bodies have not returned
// and that were not terminated.
std::vector<ZS_THREAD*> fGetThreads();

// True when the thread that calls it was asked to stop. The main thread is
// never asked.
bool fStopRequested();

}  // namespace ZAN
