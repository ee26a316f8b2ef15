#include <gtest/gtest.h>
#include <signal.h>
#include <stdlib.h>

#include <filesystem>

#include "engine/platform/sdl/message_box.h"
#include "support/message_box.h"
#include "support/program.h"
#include "support/watchdog.h"
#include "support/x_server.h"

// Waits that nobody ends, each under its watchdog. Run by the harness tests,
// which expect every case to fail, naming what it waited for.
namespace ZAN::test {
namespace {

constexpr int kBoundMs = 2000;

TEST(Watched, ABoxNobodyDismisses) {
  ZC_X_SERVER server{640, 480};
  ASSERT_TRUE(server.fIsRunning());
  setenv("SDL_VIDEODRIVER", "x11", 1);
  const std::unique_ptr<ZC_WATCHDOG> watchdog = fWatchMessageBox("Nobody answers", kBoundMs);
  sdl::fShowMessageBox("Nobody answers", "This box waits for a key that never comes.", nullptr);
  EXPECT_TRUE(watchdog->fFired());
}

TEST(Watched, AProgramThatDoesNotEnd) {
  const std::string folder = std::filesystem::temp_directory_path().string();
  ZC_PROGRAM program({"sleep", "600"}, folder, {}, folder + "/harness-watched-" + std::to_string(getpid()) + ".log",
                     kBoundMs);
  EXPECT_EQ(program.fWaitForExit(60000), 128 + SIGKILL);
}

TEST(Watched, AHelperThatDoesNotEnd) { EXPECT_EQ(fRunProgram({"sleep", "600"}, nullptr, kBoundMs), -1); }

}  // namespace
}  // namespace ZAN::test
