#include "support/program.h"

#include <fcntl.h>
#include <gtest/gtest.h>
#include <poll.h>
#include <signal.h>
#include <spawn.h>
#include <sys/syscall.h>
#include <sys/prctl.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <fstream>
#include <iterator>
#include <thread>

#include "support/wait.h"
#include "support/watchdog.h"

extern char** environ;

namespace ZAN::test {

namespace {

std::vector<char*> fArgv(const std::vector<std::string>& arguments) {
  std::vector<char*> argv;
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  return argv;
}

std::string fCommandLine(const std::vector<std::string>& arguments) {
  std::string line;
  for (const std::string& argument : arguments) line += (line.empty() ? "" : " ") + argument;
  return line;
}

int fExitStatus(int raw) { return WIFEXITED(raw) ? WEXITSTATUS(raw) : 128 + WTERMSIG(raw); }

// Starts the program with its standard output on a new pipe, whose reading
// end is returned in *readEnd (when readEnd is given). Both ends are
// close-on-exec, so no other program started meanwhile keeps the pipe.
pid_t fSpawn(const std::vector<std::string>& arguments, int* readEnd) {
  int pipeEnds[2] = {-1, -1};
  if (readEnd && pipe2(pipeEnds, O_CLOEXEC) != 0) return -1;
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  if (readEnd) posix_spawn_file_actions_adddup2(&actions, pipeEnds[1], STDOUT_FILENO);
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

// Reads what the pipe holds now without waiting; false at its end.
bool fDrain(int readEnd, std::string& output) {
  char buffer[65536];
  while (true) {
    const ssize_t count = read(readEnd, buffer, sizeof buffer);
    if (count > 0) output.append(buffer, count);
    else return count < 0 && (errno == EAGAIN || errno == EINTR);
  }
}

// Makes the environment of a child: the test's own, with the extra
// variables added or put in place of those of the same name.
std::vector<std::string> fChildEnvironment(const std::vector<std::string>& extra) {
  std::vector<std::string> variables = extra;
  for (char** variable = environ; *variable; ++variable) {
    const std::string entry = *variable;
    const std::string name = entry.substr(0, entry.find('=') + 1);
    const bool replaced = std::any_of(extra.begin(), extra.end(),
                                      [&](const std::string& mine) { return mine.rfind(name, 0) == 0; });
    if (!replaced) variables.push_back(entry);
  }
  return variables;
}

}  // namespace

bool fAwaitEnd(pid_t pid, int timeoutMs) {
  if (pid <= 0) return false;
  const ZC_DEADLINE end(timeoutMs);
  // The process's descriptor becomes readable when it ends; without one,
  // look every few milliseconds.
  const int ending = static_cast<int>(syscall(SYS_pidfd_open, pid, 0));
  bool ended = false;
  while (true) {
    siginfo_t info{};
    const int looked = waitid(P_PID, pid, &info, WEXITED | WNOHANG | WNOWAIT);
    if (looked != 0 && errno == EINTR) continue;
    // Not a child (any more): nothing left to wait for.
    ended = looked != 0 || info.si_pid == pid;
    if (ended || end.fLeftMs() == 0) break;
    pollfd wait{ending, POLLIN, 0};
    poll(&wait, 1, ending >= 0 ? end.fLeftMs() : std::min(end.fLeftMs(), 5));
  }
  if (ending >= 0) close(ending);
  return ended;
}

int fWaitForChild(pid_t pid, int timeoutMs) {
  int raw = 0;
  if (!fAwaitEnd(pid, timeoutMs) || waitpid(pid, &raw, 0) != pid) return -1;
  return fExitStatus(raw);
}

int fRunProgram(const std::vector<std::string>& arguments, std::string* output, int boundMs) {
  int readEnd = -1;
  if (output) output->clear();
  const pid_t pid = fSpawn(arguments, output ? &readEnd : nullptr);
  if (pid < 0) return -1;
  if (!output) {
    const int status = fWaitForChild(pid, boundMs);
    if (status >= 0) return status >= 128 ? -1 : status;
  } else {
    fcntl(readEnd, F_SETFL, O_NONBLOCK);
    const ZC_DEADLINE end(boundMs);
    int status = -1;
    // Read while the helper runs (it would stop on a full pipe), and what is
    // left once it has ended.
    while (status < 0 && end.fLeftMs() > 0) {
      pollfd wait{readEnd, POLLIN, 0};
      if (readEnd >= 0) poll(&wait, 1, std::min(end.fLeftMs(), 20));
      if (readEnd >= 0 && !fDrain(readEnd, *output)) {
        close(readEnd);
        readEnd = -1;
      }
      status = fWaitForChild(pid, readEnd >= 0 ? 0 : std::min(end.fLeftMs(), 20));
    }
    if (readEnd >= 0) {
      fDrain(readEnd, *output);
      close(readEnd);
    }
    if (status >= 0) return status >= 128 ? -1 : status;
  }
  kill(pid, SIGKILL);
  fWaitForChild(pid, 5000);
  ADD_FAILURE() << "`" << fCommandLine(arguments) << "` was still running after " << boundMs << " ms; killed it";
  return -1;
}

ZC_PROGRAM::ZC_PROGRAM(const std::vector<std::string>& arguments, const std::string& workingFolder,
                       const std::vector<std::string>& environment, const std::string& log, int boundMs)
    : name(arguments.empty() ? std::string() : arguments[0]), logPath(log) {
  if (arguments.empty()) return;
  std::vector<char*> argv = fArgv(arguments);
  const std::vector<std::string> variables = fChildEnvironment(environment);
  std::vector<char*> envp = fArgv(variables);
  const pid_t started = fork();
  if (started == 0) {
    // Only async-signal-safe calls between fork and exec. The program leads
    // a process group of its own, so what it starts can be ended with it.
    setpgid(0, 0);
    prctl(PR_SET_PDEATHSIG, SIGKILL);
    const int output = open(logPath.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
    if (output < 0 || chdir(workingFolder.c_str()) != 0) _exit(127);
    dup2(output, STDOUT_FILENO);
    dup2(output, STDERR_FILENO);
    close(output);
    execvpe(argv[0], argv.data(), envp.data());
    _exit(127);
  }
  if (started < 0) return;
  // Set on both sides: a signal sent before the child has run must reach
  // its group too.
  setpgid(started, started);
  pid = started;
  watchdog = std::make_unique<ZC_WATCHDOG>("the program " + name + " to end", boundMs, [this] {
    fSignal(SIGKILL);
  });
}

ZC_PROGRAM::~ZC_PROGRAM() {
  fEnd();
  // Stops the watchdog before the members it uses go.
  watchdog.reset();
}

bool ZC_PROGRAM::fHasEnded(int timeoutMs) {
  {
    std::lock_guard<std::mutex> lock(reaping);
    if (status >= 0) return true;
  }
  return fAwaitEnd(pid, timeoutMs);
}

int ZC_PROGRAM::fWaitForExit(int timeoutMs) {
  if (pid <= 0) return -1;
  // Waits outside the lock, so the watchdog can still signal meanwhile.
  const bool ended = fHasEnded(timeoutMs);
  std::lock_guard<std::mutex> lock(reaping);
  if (ended && status < 0) status = fWaitForChild(pid, 0);
  return status;
}

bool ZC_PROGRAM::fSignal(int signal) {
  std::lock_guard<std::mutex> lock(reaping);
  return pid > 0 && status < 0 && kill(-pid, signal) == 0;
}

int ZC_PROGRAM::fEnd(int graceMs) {
  if (pid <= 0) return -1;
  fSignal(SIGTERM);
  if (!fHasEnded(graceMs)) {
    fSignal(SIGKILL);
    fHasEnded(graceMs);
  }
  // What the program started in its group goes too; until the program is
  // reaped, the group's id cannot be another's.
  fSignal(SIGKILL);
  return fWaitForExit(graceMs);
}

std::string ZC_PROGRAM::fOutput() const {
  std::ifstream log(logPath, std::ios::binary);
  return std::string(std::istreambuf_iterator<char>(log), std::istreambuf_iterator<char>());
}

bool ZC_PROGRAM::fWaitForOutput(const std::string& text, int timeoutMs) {
  bool found = false;
  fWaitUntil(
      [&] {
        // Look once more after the end: the last lines may have come with it.
        const bool ended = fWaitForExit(0) >= 0;
        found = fOutput().find(text) != std::string::npos;
        return found || ended;
      },
      timeoutMs);
  return found;
}

long fPeakResidentKb(pid_t pid) {
  std::ifstream status("/proc/" + std::to_string(pid) + "/status");
  std::string line;
  while (std::getline(status, line)) {
    if (line.rfind("VmHWM:", 0) == 0) return std::stol(line.substr(6));
  }
  return -1;
}

}  // namespace ZAN::test
