#include "engine/platform/sdl/message_box.h"

#include <SDL2/SDL.h>
#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <fstream>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/platform/posix/end_signal.h"

namespace ZAN::sdl {

namespace {

// How often an ended box's process is looked for while the box has not gone.
const int kEndRetryMs = 20;

bool fIsContinuation(char c) { return (static_cast<unsigned char>(c) & 0xC0) == 0x80; }

// The byte offset just past the first `columns` characters, or npos when the
// line has no more characters than that.
size_t fOffsetAfter(std::string_view line, size_t columns) {
  size_t counted = 0;
  for (size_t at = 0; at < line.size(); ++at) {
    if (fIsContinuation(line[at])) continue;
    if (counted == columns) return at;
    ++counted;
  }
  return std::string_view::npos;
}

void fBreakLine(std::string_view line, size_t columns, std::string& out) {
  for (size_t limit; (limit = fOffsetAfter(line, columns)) != std::string_view::npos;) {
    const size_t blank = line.rfind(' ', limit);
    if (blank != std::string_view::npos && blank > 0) {
      out.append(line.substr(0, blank)).push_back('\n');
      line.remove_prefix(blank + 1);
      continue;
    }
    const size_t slash = line.rfind('/', limit - 1);
    const size_t cut = slash != std::string_view::npos && slash > 0 ? slash + 1 : limit;
    out.append(line.substr(0, cut)).push_back('\n');
    line.remove_prefix(cut);
  }
  out.append(line);
}

// The processes the thread has forked that still run.
std::vector<pid_t> fChildrenOf(pid_t thread) {
  std::ifstream list("/proc/self/task/" + std::to_string(thread) + "/children");
  std::vector<pid_t> children;
  for (pid_t child = 0; list >> child;) children.push_back(child);
  return children;
}

// Watches for an end signal while the calling thread shows a box. The box
// runs in a process that the showing thread forks for it and waits for; an
// end signal kills that process, and the box returns as if answered. What
// the thread had forked before the box is left alone.
class ZC_BOX_WATCH {
 public:
  ZC_BOX_WATCH() : shower(gettid()), before(fChildrenOf(shower)) {
    if (pipe2(done, O_CLOEXEC) != 0) done[0] = done[1] = -1;
    watcher = std::thread([this] { fWatch(); });
  }
  ~ZC_BOX_WATCH() {
    fFinish();
    for (int end : done)
      if (end >= 0) close(end);
  }
  ZC_BOX_WATCH(const ZC_BOX_WATCH&) = delete;
  ZC_BOX_WATCH& operator=(const ZC_BOX_WATCH&) = delete;

  // The box has returned: true when an end signal ended it.
  bool fFinish() {
    if (watcher.joinable()) {
      const char byte = 1;
      [[maybe_unused]] const ssize_t written = write(done[1], &byte, 1);
      watcher.join();
    }
    return ended;
  }

 private:
  bool fDoneWithin(int timeoutMs) {
    pollfd box = {done[0], POLLIN, 0};
    return poll(&box, 1, timeoutMs) != 0;
  }

  void fWatch() {
    pollfd sources[2] = {{done[0], POLLIN, 0}, {fEndSignalDescriptor(), POLLIN, 0}};
    while (poll(sources, 2, -1) <= 0 || (sources[0].revents == 0 && sources[1].revents == 0)) {
    }
    if (sources[0].revents != 0) return;
    ended = true;
    // The signal may come before the box's process is made: look until the
    // box has gone.
    do {
      for (pid_t child : fChildrenOf(shower))
        if (std::find(before.begin(), before.end(), child) == before.end()) kill(child, SIGKILL);
    } while (!fDoneWithin(kEndRetryMs));
  }

  const pid_t shower;
  const std::vector<pid_t> before;
  int done[2] = {-1, -1};
  bool ended = false;
  std::thread watcher;
};

}  // namespace

std::string fBreakLines(const std::string& text, size_t columns) {
  if (columns == 0) return text;
  std::string out;
  std::string_view rest = text;
  for (size_t end; (end = rest.find('\n')) != std::string_view::npos; rest.remove_prefix(end + 1)) {
    fBreakLine(rest.substr(0, end), columns, out);
    out.push_back('\n');
  }
  fBreakLine(rest, columns, out);
  return out;
}

int fShowMessageBox(const char* caption, const char* text, SDL_Window* owner) {
  if (!caption) caption = "";
  if (!text) text = "";
  fInstallEndSignals();
  if (!fEndRequested()) {
    const std::string lines = fBreakLines(text, kMessageBoxColumns);
    ZC_BOX_WATCH watch;
    const bool shown = SDL_ShowSimpleMessageBox(0, caption, lines.c_str(), owner) == 0;
    if (watch.fFinish()) return 1;
    if (shown) return 1;
  }
  std::fprintf(stderr, "%s: %s\n", caption, text);
  return fEndRequested() ? 1 : 0;
}

}  // namespace ZAN::sdl
