/*
 * Waits for a named file by reading inotify events from a non-blocking descriptor until a
 * deadline.
 */
#include "support/file_watch.h"

#include <poll.h>
#include <sys/inotify.h>
#include <unistd.h>

#include <cstring>

#include "support/wait.h"

namespace ZAN::test {

ZC_FILE_WATCH::ZC_FILE_WATCH(const std::string& folder) {
  descriptor = inotify_init1(IN_CLOEXEC | IN_NONBLOCK);
  if (descriptor >= 0) watch = inotify_add_watch(descriptor, folder.c_str(), IN_CREATE | IN_MOVED_TO);
}

ZC_FILE_WATCH::~ZC_FILE_WATCH() {
  if (descriptor >= 0) close(descriptor);
}

// Events queue from construction on, so a file made before this call can still be found.
bool ZC_FILE_WATCH::fWaitForCreation(const std::string& name, int timeoutMs) {
  if (watch < 0) return false;
  const ZC_DEADLINE end(timeoutMs);
  alignas(inotify_event) char buffer[4096];
  while (!end.fPassed()) {
    pollfd ready{descriptor, POLLIN, 0};
    // A timeout or an interrupted poll goes back to the deadline check.
    if (poll(&ready, 1, end.fLeftMs()) <= 0) continue;
    const ssize_t length = read(descriptor, buffer, sizeof buffer);
    // One read can return several events, each a header plus len bytes of name; a failed read
    // gives -1 and skips the loop.
    for (ssize_t at = 0; at < length;) {
      const auto* event = reinterpret_cast<const inotify_event*>(buffer + at);
      if (event->len > 0 && name == event->name) return true;
      at += static_cast<ssize_t>(sizeof(inotify_event) + event->len);
    }
  }
  return false;
}

}  // namespace ZAN::test
