/*
 * Checks that files and web addresses are handed to the xdg-open found on PATH, and that engine
 * results map to a process exit status. The fixture puts its own opener first on PATH; a test
 * opens something, waits for the file that the opener writes and compares the arguments recorded
 * there.
 */
#include "engine/platform/posix/shell.h"

#include <gtest/gtest.h>
#include <stdlib.h>

#include <filesystem>
#include <fstream>
#include <sstream>

#include "engine/platform/posix/process.h"
#include "engine/SERVICE/result_codes.h"
#include "support/wait.h"

namespace ZAN {
namespace {

namespace fs = std::filesystem;

// A folder with a stand-in opener that writes its arguments to a file, put
// first on PATH.
class ShellOpen : public testing::Test {
 protected:
  void SetUp() override {
    // The process id keeps test runs that happen at the same time in separate folders.
    folder = fs::temp_directory_path() / ("shell_open_" + std::to_string(getpid()));
    fs::create_directories(folder / "bin");
    const fs::path opener = folder / "bin" / "xdg-open";
    // Writes the number of arguments and then each argument, all ended by a bar: one path gives
    // "1|path|". The text goes to a temporary name and is then renamed, so the waiting test cannot
    // read a half-written file.
    std::ofstream(opener) << "#!/bin/sh\nprintf '%s|' \"$#\" \"$@\" > \"" << (folder / "seen").string() << ".tmp\"\n"
                          << "mv \"" << (folder / "seen").string() << ".tmp\" \"" << (folder / "seen").string() << "\"\n";
    fs::permissions(opener, fs::perms::owner_all);
    const char* path = getenv("PATH");
    // The old PATH stays behind the new folder, because the script still needs mv.
    setenv("PATH", ((folder / "bin").string() + ":" + (path ? path : "/usr/bin:/bin")).c_str(), 1);
  }
  void TearDown() override { fs::remove_all(folder); }

  std::string fWaitSeen() {
    // The wait's result is not checked: if the file never appears, the text is empty and the
    // caller's comparison fails.
    test::fWaitUntil([&] { return fs::exists(folder / "seen"); }, 30000, 10);
    std::ifstream in(folder / "seen");
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  fs::path folder;
};

TEST_F(ShellOpen, PassesThePathAsOneArgumentWithoutAShell) {
  // A shell would split this name at the blank and run touch after the semicolon. One argument and
  // no file named pwned, here or in the working folder, show that none was involved.
  const fs::path tricky = folder / "a b;touch pwned $(id)";
  std::ofstream(tricky) << "x";
  EXPECT_TRUE(fShellOpenString(tricky.string()));
  EXPECT_EQ(fWaitSeen(), "1|" + tricky.string() + "|");
  EXPECT_FALSE(fs::exists(folder / "pwned"));
  EXPECT_FALSE(fs::exists("pwned"));
}

TEST_F(ShellOpen, AddressesNeedNoFile) {
  EXPECT_TRUE(fShellOpen("https://example.invalid/page?a=1&b=2"));
  EXPECT_EQ(fWaitSeen(), "1|https://example.invalid/page?a=1&b=2|");
}

TEST_F(ShellOpen, FalseForMissingPathOrMissingOpener) {
  EXPECT_FALSE(fShellOpen((folder / "missing.txt").c_str()));
  EXPECT_FALSE(fShellOpen(""));
  EXPECT_FALSE(fShellOpen(nullptr));
  setenv("PATH", folder.c_str(), 1);  // no opener there
  EXPECT_FALSE(fShellOpen("https://example.invalid/"));
}

TEST(ProcessExitCode, EngineResultsFitAnEightBitStatus) {
  EXPECT_EQ(fProcessExitCode(RC_MAIN_DONE), 0);
  EXPECT_EQ(fProcessExitCode(RC_MAIN_FAILED), 1);
  EXPECT_EQ(fProcessExitCode(0), 0);
  EXPECT_EQ(fProcessExitCode(3), 3);
  EXPECT_EQ(fProcessExitCode(RC_MISSING), 1);
  // Only eight bits of a status reach the parent process, so 256 would arrive as 0. Small results
  // such as 3 pass unchanged.
  EXPECT_EQ(fProcessExitCode(256), 1) << "must not wrap to a success";
  EXPECT_EQ(fGetPlatform(), 0);
  EXPECT_FALSE(fIsHostDrivenLoop());
}

}  // namespace
}  // namespace ZAN
