#include "engine/platform/posix/thread.h"

#include <sys/resource.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <memory>

#include "engine/SERVICE/result_codes.h"

namespace ZAN {

namespace {

// The thread list and the store of every record ever made. Both are never
// destroyed: threads may still end (and take themselves off the list) while
// the process runs its static destructors.
struct ZS_THREAD_REGISTRY {
  std::mutex lock;
  std::vector<ZS_THREAD*> running;
  std::vector<std::unique_ptr<ZS_THREAD>> records;
  uint64_t lastId = 0;
};

ZS_THREAD_REGISTRY& fRegistry() {
  static ZS_THREAD_REGISTRY* registry = new ZS_THREAD_REGISTRY;
  return *registry;
}

thread_local ZS_THREAD* zcCURRENT_THREAD = nullptr;

// Engine threads run above normal priority when the system lets us; an
// unprivileged process may not raise it, and that is fine.
void fRaiseCurrentThreadPriority() {
  const id_t tid = static_cast<id_t>(gettid());
  errno = 0;
  const int nice = getpriority(PRIO_PROCESS, tid);
  if (errno == 0) setpriority(PRIO_PROCESS, tid, nice - 2);
}

}  // namespace

ZS_THREAD* fCreateThread(ZT_THREAD_FUNCTION function, void* argument) {
  ZS_THREAD_REGISTRY& registry = fRegistry();
  ZS_THREAD* record;
  {
    std::lock_guard<std::mutex> guard(registry.lock);
    registry.records.push_back(std::make_unique<ZS_THREAD>());
    record = registry.records.back().get();
    record->threadId = ++registry.lastId;
    record->function = function;
    record->argument = argument;
    registry.running.push_back(record);
  }
  std::lock_guard<std::mutex> guard(record->joinLock);
  record->handle = std::thread(&fThreadMain, record);
  return record;
}

void fThreadMain(ZS_THREAD* record) {
  zcCURRENT_THREAD = record;
  fRaiseCurrentThreadPriority();
  const int result = record->function ? record->function(record->argument) : RC_FAIL;
  fRemoveThread(record);
  record->exitCode.store(result);
  {
    std::lock_guard<std::mutex> guard(record->stateLock);
    record->finished = true;
  }
  record->finishedSignal.notify_all();
}

void fRemoveThread(ZS_THREAD* record) {
  ZS_THREAD_REGISTRY& registry = fRegistry();
  std::lock_guard<std::mutex> guard(registry.lock);
  auto found = std::find_if(registry.running.begin(), registry.running.end(),
                            [record](const ZS_THREAD* listed) { return listed->threadId == record->threadId; });
  if (found != registry.running.end()) registry.running.erase(found);
}

std::vector<ZS_THREAD*> fGetThreads() {
  ZS_THREAD_REGISTRY& registry = fRegistry();
  std::lock_guard<std::mutex> guard(registry.lock);
  return registry.running;
}

bool fStopRequested() { return zcCURRENT_THREAD && zcCURRENT_THREAD->fIsStopRequested(); }

void ZS_THREAD::fRequestStop() { stopRequested.store(true); }

bool ZS_THREAD::fIsStopRequested() const { return stopRequested.load(); }

int ZS_THREAD::fGetExitCode() const { return exitCode.load(); }

bool ZS_THREAD::fWaitFinished(int timeoutMs) {
  std::unique_lock<std::mutex> guard(stateLock);
  if (timeoutMs < 0) {
    finishedSignal.wait(guard, [this] { return finished; });
    return true;
  }
  return finishedSignal.wait_for(guard, std::chrono::milliseconds(timeoutMs), [this] { return finished; });
}

void ZS_THREAD::fJoinHandle() {
  std::lock_guard<std::mutex> guard(joinLock);
  if (handle.joinable()) handle.join();
}

bool ZS_THREAD::fTerminate() {
  fRequestStop();
  // A thread cannot wait for itself; the request is all it can make.
  if (zcCURRENT_THREAD == this) return false;
  if (!fWaitFinished(THREAD_STOP_WAIT_MS)) return false;
  fJoinHandle();
  exitCode.store(RC_FINISHED);
  fRemoveThread(this);
  return true;
}

void ZS_THREAD::fJoin() {
  if (zcCURRENT_THREAD == this) return;
  fWaitFinished(-1);
  fJoinHandle();
}

}  // namespace ZAN
