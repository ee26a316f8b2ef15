#pragma once

#include <sys/types.h>

#include <memory>
#include <mutex>
#include <string>
#include <vector>

// Programs that tests run: short helpers whose output they read, and
// programs they start and drive while they run. Every wait here has a
// bound, so a program that hangs fails its test instead of holding it.
namespace ZAN::test {

class ZC_WATCHDOG;

// How long a helper (xwininfo, xdotool, convert, unzip, the project's own
// tools) may take before it counts as hung.
inline constexpr int kHelperBoundMs = 60000;

// Runs a program with the arguments (no shell) and waits for it to end,
// within the bound. Returns its exit status, -1 when it could not be
// started, did not exit normally or was still running at the bound (then
// it is killed and the test fails naming it). Its standard output goes
// into *output when given.
//
// The wait is for the helper's end, not for the end of its output: a
// process forked from the test without an exec (a message box) holds a
// copy of every descriptor open at the time, and the pipe's end of file
// would wait for that process too.
int fRunProgram(const std::vector<std::string>& arguments, std::string* output = nullptr,
                int boundMs = kHelperBoundMs);

// Waits up to the timeout for the child to end, and leaves it to be
// reaped; false while it still runs.
bool fAwaitEnd(pid_t pid, int timeoutMs);
// Waits up to the timeout for the child to end and reaps it: its exit
// status, 128 + the signal when a signal ended it, -1 when it still runs.
int fWaitForChild(pid_t pid, int timeoutMs);

// The peak resident memory of a running process in kB (VmHWM of
// /proc/<pid>/status), -1 when it cannot be read. Read it before the
// process exits: the figure goes with the process.
long fPeakResidentKb(pid_t pid);

// How long a started program may live before its watchdog ends it.
inline constexpr int kProgramBoundMs = 120000;

// A program started for a test in its own process group, with its
// standard output and error going to a log file. It ends with the test
// process (strictly, with the thread that started it: start programs from
// the test's own thread); the destructor ends it (the end signal, then a kill) when it is
// still running. When it is still running at its bound, a watchdog kills
// it and fails the test naming it, so a hung program never holds the
// test until ctest's timeout.
class ZC_PROGRAM {
 public:
  // Starts the program (looked up on PATH when the name has no '/') in the
  // working folder with the extra environment variables ("NAME=value")
  // added, or replacing those of the same name; the log goes to logPath.
  ZC_PROGRAM(const std::vector<std::string>& arguments, const std::string& workingFolder,
             const std::vector<std::string>& environment, const std::string& logPath,
             int boundMs = kProgramBoundMs);
  ~ZC_PROGRAM();
  ZC_PROGRAM(const ZC_PROGRAM&) = delete;
  ZC_PROGRAM& operator=(const ZC_PROGRAM&) = delete;

  bool fIsStarted() const { return pid > 0; }
  int fPid() const { return pid; }
  // "name" of the program, for messages.
  const std::string& fName() const { return name; }
  // Waits for the program to end: its exit status, 128 + the signal when a
  // signal ended it, -1 when it is still running after the timeout.
  int fWaitForExit(int timeoutMs = 10000);
  // Sends the signal to the program's process group (what it started with
  // it, such as a forked message box, goes with it).
  bool fSignal(int signal);
  // Ends the program: the end signal, and a kill when it is still running
  // after the grace time. Its exit status as fWaitForExit gives it.
  int fEnd(int graceMs = 3000);
  // Everything the program has written so far.
  std::string fOutput() const;
  // Waits until the output holds the text; false after the timeout or when
  // the program ended without writing it.
  bool fWaitForOutput(const std::string& text, int timeoutMs = 10000);

 private:
  // True once the program has ended (reaped or not).
  bool fHasEnded(int timeoutMs);

  std::string name;
  std::string logPath;
  pid_t pid = -1;
  // Set once the program has been reaped; guards the signals against a
  // process id the system has given to another process since.
  int status = -1;
  mutable std::mutex reaping;
  std::unique_ptr<ZC_WATCHDOG> watchdog;
};

}  // namespace ZAN::test
