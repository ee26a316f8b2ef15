#include "support/x_server.h"

#include "support/wait.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <sstream>

namespace ZAN::test {

namespace {

bool fIsViewable(const std::string& id) {
  std::string info;
  return fRunProgram({"xwininfo", "-id", id}, &info) == 0 &&
         info.find("Map State: IsViewable") != std::string::npos;
}

// One line of "xwininfo -root -children":
//      0x200006 "Title": ("class" "class")  1024x768+448+156  +448+156
// Windows without a name have no quoted title and are left out.
bool fParseWindowLine(const std::string& text, ZS_X_WINDOW& window) {
  const size_t idStart = text.find("0x");
  const size_t titleStart = text.find(" \"", idStart);
  if (idStart == std::string::npos || titleStart == std::string::npos) return false;
  const size_t titleEnd = text.find("\": (", titleStart + 2);
  const size_t classEnd = titleEnd == std::string::npos ? titleEnd : text.find(")  ", titleEnd);
  if (classEnd == std::string::npos) return false;
  window.id = text.substr(idStart, titleStart - idStart);
  window.title = text.substr(titleStart + 2, titleEnd - titleStart - 2);
  return std::sscanf(text.c_str() + classEnd + 1, " %dx%d+%d+%d", &window.width, &window.height,
                     &window.x, &window.y) == 4;
}

}  // namespace

ZC_X_SERVER::ZC_X_SERVER(int width, int height) {
  // Xvfb picks a free display itself and writes its number to the pipe.
  // The pipe is close-on-exec for everyone else; the server's copy is made
  // inheritable in its own child.
  int numberPipe[2];
  if (pipe2(numberPipe, O_CLOEXEC) != 0) return;
  const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
  const std::vector<std::string> arguments{
      "Xvfb", "-displayfd", std::to_string(numberPipe[1]), "-screen", "0", screen, "-nolisten", "tcp"};
  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  const pid_t started = fork();
  if (started == 0) {
    // The server ends with the test process, also when the test crashes.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    fcntl(numberPipe[1], F_SETFD, 0);
    execvp(argv[0], argv.data());
    _exit(127);
  }
  close(numberPipe[1]);
  std::string number;
  const ZC_DEADLINE end(kWindowBoundMs);
  pollfd wait{numberPipe[0], POLLIN, 0};
  char c;
  while (started > 0 && !end.fPassed() && poll(&wait, 1, 100) >= 0) {
    if (!(wait.revents & (POLLIN | POLLHUP))) {
      // A server that died leaves nothing to wait for.
      if (fAwaitEnd(started, 0)) break;
      continue;
    }
    if (read(numberPipe[0], &c, 1) != 1 || c == '\n') break;
    number += c;
  }
  close(numberPipe[0]);
  if (started <= 0) return;
  pid = started;
  if (number.empty()) {
    std::fprintf(stderr, "Xvfb gave no display number within %d ms\n", kWindowBoundMs);
    kill(pid, SIGKILL);
    fWaitForChild(pid, 5000);
    pid = -1;
    return;
  }
  display = ":" + number;
  if (const char* previous = std::getenv("DISPLAY")) {
    hadDisplay = true;
    previousDisplay = previous;
  }
  setenv("DISPLAY", display.c_str(), 1);
}

ZC_X_SERVER::~ZC_X_SERVER() {
  if (pid <= 0) return;
  kill(pid, SIGTERM);
  if (fWaitForChild(pid, 5000) < 0) {
    std::fprintf(stderr, "Xvfb on %s did not end within 5 s of the end signal; killed it\n", display.c_str());
    kill(pid, SIGKILL);
    fWaitForChild(pid, 5000);
  }
  if (hadDisplay) setenv("DISPLAY", previousDisplay.c_str(), 1);
  else unsetenv("DISPLAY");
}

std::vector<ZS_X_WINDOW> fListWindows() {
  std::vector<ZS_X_WINDOW> windows;
  std::string listing;
  if (fRunProgram({"xwininfo", "-root", "-children"}, &listing) != 0) return windows;
  std::istringstream lines(listing);
  std::string text;
  while (std::getline(lines, text)) {
    ZS_X_WINDOW window;
    if (!fParseWindowLine(text, window)) continue;
    window.viewable = fIsViewable(window.id);
    windows.push_back(window);
  }
  return windows;
}

bool fFindWindow(const std::string& title, ZS_X_WINDOW& found) {
  for (const ZS_X_WINDOW& window : fListWindows()) {
    if (window.title == title && window.viewable) {
      found = window;
      return true;
    }
  }
  return false;
}

bool fWaitForWindow(const std::string& title, ZS_X_WINDOW& found, int timeoutMs) {
  return fWaitUntil([&] { return fFindWindow(title, found); }, timeoutMs);
}

bool fWaitForWindowSize(const std::string& title, int width, int height, ZS_X_WINDOW& found, int timeoutMs) {
  return fWaitUntil([&] { return fFindWindow(title, found) && found.width == width && found.height == height; },
                    timeoutMs);
}

bool fWaitForNoWindow(const std::string& title, int timeoutMs) {
  ZS_X_WINDOW still;
  return fWaitUntil([&] { return !fFindWindow(title, still); }, timeoutMs);
}

std::string fRootWindow() {
  std::string info;
  fRunProgram({"xwininfo", "-root"}, &info);
  const std::string label = "Window id: ";
  const size_t start = info.find(label);
  if (start == std::string::npos) return {};
  std::istringstream rest(info.substr(start + label.size()));
  std::string id;
  rest >> id;
  return id;
}

bool fXdotool(const std::vector<std::string>& arguments) {
  std::vector<std::string> command{"xdotool"};
  command.insert(command.end(), arguments.begin(), arguments.end());
  return fRunProgram(command) == 0;
}

bool fFocusWindow(const std::string& id, int timeoutMs) {
  const unsigned long wanted = std::stoul(id, nullptr, 16);
  return fWaitUntil(
      [&] {
        std::string focused;
        fXdotool({"windowfocus", id});
        return fRunProgram({"xdotool", "getwindowfocus"}, &focused) == 0 && std::strtoul(focused.c_str(), nullptr, 10) == wanted;
      },
      timeoutMs);
}

}  // namespace ZAN::test
