#include "support/x_server.h"

#include "support/wait.h"
#include "support/x_connection.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <sys/prctl.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <cstring>

namespace ZAN::test {

namespace {

std::string fWindowId(xcb_window_t window) {
  char id[16];
  std::snprintf(id, sizeof id, "0x%x", window);
  return id;
}

}  // namespace

ZC_X_SERVER::ZC_X_SERVER(int width, int height) {
  // Xvfb picks a free display itself and writes its number to the pipe.
  // Without -noreset the server resets whenever its last client leaves, and
  // drops the connections that come meanwhile: the harness's own short
  // looks at the server would then refuse a program starting beside them.
  // The pipe is close-on-exec for everyone else; the server's copy is made
  // inheritable in its own child.
  int numberPipe[2];
  if (pipe2(numberPipe, O_CLOEXEC) != 0) return;
  const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
  const std::vector<std::string> arguments{
      "Xvfb", "-displayfd", std::to_string(numberPipe[1]), "-screen", "0", screen, "-nolisten", "tcp", "-noreset"};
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
  ZC_X_CONNECTION x(kHelperBoundMs);
  if (!x.fIsOpen()) return windows;
  xcb_connection_t* connection = x.fGet();
  const auto tree = x.fReply<xcb_query_tree_reply_t>(
      xcb_query_tree(connection, x.fScreen()->root).sequence, "the list of windows");
  if (!tree) return windows;
  const xcb_atom_t netName = x.fAtom("_NET_WM_NAME"), netPid = x.fAtom("_NET_WM_PID");
  const xcb_window_t* children = xcb_query_tree_children(tree.get());
  for (int i = 0; i < xcb_query_tree_children_length(tree.get()); ++i) {
    ZS_X_WINDOW window;
    window.id = fWindowId(children[i]);
    window.title = x.fProperty(children[i], netName);
    if (window.title.empty()) window.title = x.fProperty(children[i], XCB_ATOM_WM_NAME);
    const std::string pid = x.fProperty(children[i], netPid);
    // Windows without a name are the server's and toolkits' own, unless a
    // program says it made one (a window not given its caption yet).
    if (window.title.empty() && pid.empty()) continue;
    const auto attributes = x.fReply<xcb_get_window_attributes_reply_t>(
        xcb_get_window_attributes(connection, children[i]).sequence, "a window's attributes");
    const auto geometry =
        x.fReply<xcb_get_geometry_reply_t>(xcb_get_geometry(connection, children[i]).sequence, "a window's geometry");
    // Gone meanwhile.
    if (!attributes || !geometry) continue;
    window.viewable = attributes->map_state == XCB_MAP_STATE_VIEWABLE;
    window.x = geometry->x;
    window.y = geometry->y;
    window.width = geometry->width;
    window.height = geometry->height;
    uint32_t number = 0;
    if (pid.size() == sizeof number) std::memcpy(&number, pid.data(), sizeof number);
    window.pid = static_cast<pid_t>(number);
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
  ZC_X_CONNECTION x(kHelperBoundMs);
  return x.fIsOpen() ? fWindowId(x.fScreen()->root) : std::string();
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
