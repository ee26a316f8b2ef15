#include "engine/platform/posix/end_signal.h"

#include <fcntl.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <cerrno>
#include <mutex>

namespace ZAN {

namespace {

std::atomic<bool> gRequested{false};
std::atomic<bool> gPending{false};
int gPipe[2] = {-1, -1};
pid_t gOwner = 0;

static_assert(std::atomic<bool>::is_always_lock_free, "the signal handler needs a lock-free flag");

void fOnEndSignal(int) {
  // A process forked from this one without an exec (a message box) shares
  // the handler and the pipe: the request is this process's to answer.
  if (getpid() != gOwner) return;
  gPending.store(true);
  if (gRequested.exchange(true)) return;
  const int saved = errno;
  const char byte = 1;
  [[maybe_unused]] const ssize_t written = write(gPipe[1], &byte, 1);
  errno = saved;
}

void fTakeOver(int signal) {
  struct sigaction action = {};
  sigaction(signal, nullptr, &action);
  if (action.sa_handler != SIG_DFL) return;
  action = {};
  action.sa_handler = &fOnEndSignal;
  sigemptyset(&action.sa_mask);
  action.sa_flags = SA_RESTART;
  sigaction(signal, &action, nullptr);
}

}  // namespace

void fInstallEndSignals() {
  static std::once_flag once;
  std::call_once(once, [] {
    gOwner = getpid();
    if (pipe2(gPipe, O_CLOEXEC | O_NONBLOCK) != 0) gPipe[0] = gPipe[1] = -1;
    fTakeOver(SIGTERM);
    fTakeOver(SIGINT);
  });
}

bool fEndRequested() { return gRequested.load(); }

bool fTakeEndSignal() { return gPending.exchange(false); }

int fEndSignalDescriptor() { return gPipe[0]; }

}  // namespace ZAN
