#include <gtest/gtest.h>
#include <signal.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "support/program.h"
#include "support/wait.h"

// The harness's own promises: helpers are waited for, not their output's
// end of file; started programs end with everything they started; and a
// wait nobody ends fails within its bound, naming what it waited for.
namespace ZAN::test {
namespace {

namespace fs = std::filesystem;

// A process is gone once it has been reaped or is a zombie waiting for it.
bool fIsGone(pid_t pid) {
  std::ifstream stat("/proc/" + std::to_string(pid) + "/stat");
  std::string line;
  if (!std::getline(stat, line)) return true;
  return line.find(") Z ") != std::string::npos;
}

TEST(ProgramRunner, AHelperIsDoneWhenItEndsEvenWhileAnotherProcessHoldsItsOutput) {
  // The helper leaves a process behind that keeps the helper's output open,
  // as a message box forked from the test keeps every descriptor.
  std::string output;
  ASSERT_EQ(fRunProgram({"sh", "-c", "sleep 600 & echo $!"}, &output, 20000), 0);
  const pid_t holder = std::stoi(output);
  ASSERT_GT(holder, 0);
  kill(holder, SIGKILL);
}

TEST(ProgramRunner, OutputLargerThanAPipeArrivesWhole) {
  std::string output;
  ASSERT_EQ(fRunProgram({"head", "-c", "1000000", "/dev/zero"}, &output), 0);
  EXPECT_EQ(output.size(), 1000000u);
}

TEST(ProgramRunner, ExitStatusAndFailureToStart) {
  EXPECT_EQ(fRunProgram({"sh", "-c", "exit 3"}), 3);
  std::string output = "stale";
  EXPECT_EQ(fRunProgram({"no-such-program-anywhere"}, &output), -1);
  EXPECT_EQ(output, "");
}

class StartedProgram : public ::testing::Test {
 protected:
  void SetUp() override {
    folder = fs::temp_directory_path() / ("nonogram-harness-" + std::to_string(getpid()));
    fs::create_directories(folder);
  }
  void TearDown() override { fs::remove_all(folder); }
  fs::path folder;
};

TEST_F(StartedProgram, RunsInItsFolderWithItsEnvironment) {
  ZC_PROGRAM program({"sh", "-c", "pwd; echo \"$HOME|$NONOGRAM_HARNESS\""}, folder.string(),
                     {"HOME=/elsewhere", "NONOGRAM_HARNESS=set"}, (folder / "log").string());
  ASSERT_TRUE(program.fIsStarted());
  ASSERT_EQ(program.fWaitForExit(20000), 0);
  EXPECT_EQ(program.fOutput(), fs::canonical(folder).string() + "\n/elsewhere|set\n");
}

TEST_F(StartedProgram, EndingItEndsWhatItStarted) {
  ZC_PROGRAM program({"sh", "-c", "trap '' TERM; sleep 600 & echo $!; wait"}, folder.string(), {},
                     (folder / "log").string());
  ASSERT_TRUE(program.fWaitForOutput("\n", 20000)) << program.fOutput();
  const pid_t started = std::stoi(program.fOutput());
  // The shell ignores the end signal, so the kill after the grace time ends it.
  EXPECT_EQ(program.fEnd(500), 128 + SIGKILL);
  EXPECT_TRUE(fWaitUntil([&] { return fIsGone(started); }, 20000)) << "the program's child " << started;
}

// Each watched case waits for something nobody ends; it must end by
// itself and fail naming what it waited for.
TEST(Watchdog, AWaitNobodyEndsFailsWithinItsBoundNamingWhatItWaitedFor) {
  struct Case {
    const char* name;
    const char* named;
  } cases[] = {
      {"ABoxNobodyDismisses", "still waiting for the message box \"Nobody answers\" to be dismissed"},
      {"AProgramThatDoesNotEnd", "still waiting for the program sleep to end"},
      {"AHelperThatDoesNotEnd", "`sleep 600` was still running after 2000 ms"},
  };
  for (const Case& c : cases) {
    std::string output;
    const int status =
        fRunProgram({HARNESS_WATCHED, std::string("--gtest_filter=Watched.") + c.name}, &output, 60000);
    EXPECT_EQ(status, 1) << c.name << ": it did not end by itself, or did not fail\n" << output;
    EXPECT_NE(output.find(c.named), std::string::npos) << c.name << "\n" << output;
    EXPECT_NE(output.find(std::string("[  FAILED  ] Watched.") + c.name), std::string::npos) << output;
  }
}

}  // namespace
}  // namespace ZAN::test
