#include "support/x_server.h"

#include <fcntl.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <chrono>
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <sstream>
#include <thread>

extern char** environ;

namespace ZAN::test {

namespace {

using ZT_CLOCK = std::chrono::steady_clock;

std::vector<char*> fArgv(const std::vector<std::string>& arguments) {
  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  return argv;
}

// Starts the program with its standard output on a new pipe, whose reading
// end is returned in *readEnd (when readEnd is given).
pid_t fSpawn(const std::vector<std::string>& arguments, int* readEnd) {
  int pipeEnds[2] = {-1, -1};
  if (readEnd && pipe(pipeEnds) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (readEnd) {
    posix_spawn_file_actions_addclose(&actions, pipeEnds[0]);
    posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addclose(&actions, pipeEnds[1]);
  }
  pid_t pid = -1;
  std::vector<char*> argv = fArgv(arguments);
  if (posix_spawnp(&pid, argv[0], &actions, nullptr, argv.data(), environ) != 0) pid = -1;
  posix_spawn_file_actions_destroy(&actions);
  if (readEnd) {
    close(pipeEnds[1]);
    if (pid < 0) close(pipeEnds[0]);
    else *readEnd = pipeEnds[0];
  }
  return pid;
}

bool fWaitUntil(int timeoutMs, const auto& condition) {
  const auto end = ZT_CLOCK::now() + std::chrono::milliseconds(timeoutMs);
  while (true) {
    if (condition()) return true;
    if (ZT_CLOCK::now() >= end) return false;
    std::this_thread::sleep_for(std::chrono::milliseconds(50));
  }
}

bool fIsViewable(const std::string& id) {
  std::string info;
  return fRunProgram({"xwininfo", "-id", id}, &info) == 0 &&
         info.find("Map State: IsViewable") != std::string::npos;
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

}  // namespace

int fRunProgram(const std::vector<std::string>& arguments, std::string* output) {
  int readEnd = -1;
  const pid_t pid = fSpawn(arguments, output ? &readEnd : nullptr);
  if (pid < 0) return -1;
  if (output) {
    output->clear();
    char buffer[4096];
    ssize_t count;
    while ((count = read(readEnd, buffer, sizeof buffer)) > 0) output->append(buffer, count);
    close(readEnd);
  }
  int status = 0;
  if (waitpid(pid, &status, 0) != pid || !WIFEXITED(status)) return -1;
  return WEXITSTATUS(status);
}

ZC_X_SERVER::ZC_X_SERVER(int width, int height) {
  int numberPipe[2];
  if (pipe(numberPipe) != 0) return;
  // Xvfb picks a free display itself and writes its number to the pipe.
  const std::string screen = std::to_string(width) + "x" + std::to_string(height) + "x24";
  const std::vector<std::string> arguments{
      "Xvfb", "-displayfd", std::to_string(numberPipe[1]), "-screen", "0", screen, "-nolisten", "tcp"};
  std::vector<char*> argv = fArgv(arguments);
  const pid_t started = fork();
  if (started == 0) {
    // The server ends with the test process, also when the test crashes.
    prctl(PR_SET_PDEATHSIG, SIGTERM);
    close(numberPipe[0]);
    execvp(argv[0], argv.data());
    _exit(127);
  }
  close(numberPipe[1]);
  std::string number;
  pollfd wait{numberPipe[0], POLLIN, 0};
  char c;
  while (started > 0 && poll(&wait, 1, 10000) > 0 && read(numberPipe[0], &c, 1) == 1 && c != '\n') {
    number += c;
  }
  close(numberPipe[0]);
  if (started <= 0) return;
  pid = started;
  if (number.empty()) {
    kill(pid, SIGTERM);
    waitpid(pid, nullptr, 0);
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
  waitpid(pid, nullptr, 0);
  if (hadDisplay) setenv("DISPLAY", previousDisplay.c_str(), 1);
  else unsetenv("DISPLAY");
}

namespace {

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

bool fWaitForWindow(const std::string& title, ZS_X_WINDOW& found, int timeoutMs) {
  return fWaitUntil(timeoutMs, [&] { return fFindWindow(title, found); });
}

ZC_PROGRAM::ZC_PROGRAM(const std::vector<std::string>& arguments, const std::string& workingFolder,
                       const std::vector<std::string>& environment, const std::string& log)
    : logPath(log) {
  std::vector<char*> argv = fArgv(arguments);
  std::vector<std::string> variables = environment;
  std::vector<char*> envp = fArgv(variables);
  envp.pop_back();
  for (char** variable = environ; *variable; ++variable) envp.push_back(*variable);
  envp.push_back(nullptr);
  const pid_t started = fork();
  if (started == 0) {
    // Only async-signal-safe calls between fork and exec.
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    const int output = open(logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (output < 0 || chdir(workingFolder.c_str()) != 0) _exit(127);
    dup2(output, STDOUT_FILENO);
    dup2(output, STDERR_FILENO);
    close(output);
    execvpe(argv[0], argv.data(), envp.data());
    _exit(127);
  }
  pid = started;
}

ZC_PROGRAM::~ZC_PROGRAM() {
  if (pid <= 0 || status >= 0) return;
  fSignal(SIGTERM);
  if (fWaitForExit(3000) < 0) {
    fSignal(SIGKILL);
    fWaitForExit(3000);
  }
}

int ZC_PROGRAM::fWaitForExit(int timeoutMs) {
  if (pid <= 0) return -1;
  fWaitUntil(timeoutMs, [&] {
    if (status >= 0) return true;
    int raw = 0;
    if (waitpid(pid, &raw, WNOHANG) != pid) return false;
    status = WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw);
    return true;
  });
  return status;
}

bool ZC_PROGRAM::fSignal(int signal) { return pid > 0 && status < 0 && kill(pid, signal) == 0; }

std::string ZC_PROGRAM::fOutput() const {
  std::ifstream log(logPath, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(log), std::istreambuf_iterator<char>());
}

bool ZC_PROGRAM::fWaitForOutput(const std::string& text, int timeoutMs) {
  bool found = false;
  fWaitUntil(timeoutMs, [&] {
    // Look once more after the end: the last lines may have come with it.
    const bool ended = fWaitForExit(0) >= 0;
    found = fOutput().find(text) != std::string::npos;
    return found || ended;
  });
  return found;
}

bool fWaitForWindowSize(const std::string& title, int width, int height, ZS_X_WINDOW& found, int timeoutMs) {
  return fWaitUntil(timeoutMs,
                    [&] { return fFindWindow(title, found) && found.width == width && found.height == height; });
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

bool fDismissMessageBox(const std::string& title, int timeoutMs) {
  ZS_X_WINDOW box;
  if (!fWaitForWindow(title, box, timeoutMs)) return false;
  // The box may not listen for keys yet when it first shows: press again
  // until it has gone.
  return fWaitUntil(timeoutMs, [&] {
    ZS_X_WINDOW still;
    if (!fFindWindow(title, still)) return true;
    fXdotool({"windowfocus", box.id});
    fXdotool({"key", "Return"});
    std::this_thread::sleep_for(std::chrono::milliseconds(150));
    return false;
  });
}

bool fScreenshot(const std::string& path) {
  return fRunProgram({"import", "-window", "root", "png:" + path}) == 0;
}

uint32_t ZS_IMAGE::fPixel(int x, int y) const {
  if (x < 0 || y < 0 || x >= width || y >= height) return 0;
  const uint8_t* pixel = rgb.data() + (static_cast<size_t>(y) * width + x) * 3;
  return (uint32_t(pixel[0]) << 16) | (uint32_t(pixel[1]) << 8) | pixel[2];
}

int ZS_IMAGE::fCount(int left, int top, int right, int bottom, uint32_t color, int tolerance) const {
  int count = 0;
  for (int y = top; y < bottom; ++y) {
    for (int x = left; x < right; ++x) {
      const uint32_t pixel = fPixel(x, y);
      bool near = true;
      for (int shift = 0; shift <= 16; shift += 8) {
        const int difference = int((pixel >> shift) & 0xFF) - int((color >> shift) & 0xFF);
        near = near && std::abs(difference) <= tolerance;
      }
      count += near;
    }
  }
  return count;
}

bool fReadImage(const std::string& path, ZS_IMAGE& image) {
  // A binary portable pixmap: "P6 <width> <height> 255" and one blank, then
  // the rows.
  std::string pixmap;
  if (fRunProgram({"convert", path, "-depth", "8", "ppm:-"}, &pixmap) != 0) return false;
  std::istringstream header(pixmap);
  std::string magic;
  int maximum = 0;
  header >> magic >> image.width >> image.height >> maximum;
  if (!header || magic != "P6" || maximum != 255) return false;
  const size_t start = static_cast<size_t>(header.tellg()) + 1;
  const size_t size = static_cast<size_t>(image.width) * image.height * 3;
  if (pixmap.size() < start + size) return false;
  image.rgb.assign(pixmap.begin() + start, pixmap.begin() + start + size);
  return true;
}

std::string fPixelColor(const std::string& path, int x, int y) {
  std::string color;
  const std::string format = "%[hex:p{" + std::to_string(x) + "," + std::to_string(y) + "}]";
  if (fRunProgram({"convert", path, "-format", format, "info:"}, &color) != 0) return {};
  return color.substr(0, 6);
}

}  // namespace ZAN::test
