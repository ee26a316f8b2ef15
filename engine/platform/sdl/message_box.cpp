#include "engine/platform/sdl/message_box.h"

#include <SDL2/SDL.h>
#include <poll.h>
#include <signal.h>
#include <unistd.h>

#include <atomic>
#include <chrono>
#include <cstdio>
#include <mutex>
#include <string_view>
#include <thread>
#include <vector>

#include "engine/platform/posix/end_signal.h"
#include "engine/platform/posix/process.h"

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

// Boxes that are being shown, or about to be.
std::atomic<int> gBoxesUp{0};

// Waits for an end signal, then ends every box that is up or comes up until
// none is left. A box runs in a process that the showing thread forks for
// it and waits for; killing that process returns the box.
void fEndBoxesOnSignal() {
  pollfd end = {fEndSignalDescriptor(), POLLIN, 0};
  while (poll(&end, 1, -1) <= 0) {
  }
  while (gBoxesUp.load() > 0) {
    for (pid_t box : fForkedChildren()) kill(box, SIGKILL);
    std::this_thread::sleep_for(std::chrono::milliseconds(kEndRetryMs));
  }
}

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

void fPrepareMessageBoxes() {
  static std::once_flag once;
  std::call_once(once, [] {
    fInstallEndSignals();
    if (fEndSignalDescriptor() < 0) return;
    // A box's process is forked while the watcher waits, never while it
    // starts: a fork copies the locks another thread holds, and the box's
    // process could wait for them for ever.
    std::atomic<bool> waiting{false};
    std::thread([&waiting] {
      waiting.store(true);
      fEndBoxesOnSignal();
    }).detach();
    while (!waiting.load()) std::this_thread::yield();
  });
}

int fShowMessageBox(const char* caption, const char* text, SDL_Window* owner) {
  if (!caption) caption = "";
  if (!text) text = "";
  fPrepareMessageBoxes();
  const std::string lines = fBreakLines(text, kMessageBoxColumns);
  // Counted before the end signal is looked at: a signal that comes after
  // the look finds this box counted.
  gBoxesUp.fetch_add(1);
  const bool shown = !fEndRequested() && SDL_ShowSimpleMessageBox(0, caption, lines.c_str(), owner) == 0;
  gBoxesUp.fetch_sub(1);
  if (shown) return 1;
  std::fprintf(stderr, "%s: %s\n", caption, text);
  return fEndRequested() ? 1 : 0;
}

}  // namespace ZAN::sdl
