/*
 * Checks that building a ZS_MAIN_ENTRY fills the global zcON_MAIN and zcON_EXIT slots, and that
 * fRunMain turns the main function's result into a process status.
 */
#include "engine/SERVICE/main_entry.h"

#include <gtest/gtest.h>

#include "engine/SERVICE/result_codes.h"

namespace ZAN {
namespace {

int gMainResult = 0;
int fHostMain(void*) { return gMainResult; }

TEST(MainEntry, RegistersTheMainFunctionAndTheDefaultExit) {
  ZS_MAIN_ENTRY entry(&fHostMain, "", "");
  ASSERT_NE(zcON_MAIN, nullptr);
  ASSERT_NE(zcON_EXIT, nullptr);
  EXPECT_EQ(zcON_MAIN->function, &fHostMain);
  EXPECT_EQ(zcON_EXIT->function, &fDefaultExit);

  struct Case {
    int result, status;
  };
  for (const Case& c : {Case{RC_MAIN_DONE, 0}, Case{RC_MAIN_FAILED, 1}, Case{0, 0}}) {
    gMainResult = c.result;
    EXPECT_EQ(fRunMain(), c.status) << c.result;
  }
  // Both slots are freed and cleared by hand, which also sets up the last check.
  delete zcON_MAIN;
  delete zcON_EXIT;
  zcON_MAIN = zcON_EXIT = nullptr;
  EXPECT_EQ(fRunMain(), 1) << "no registered main gives RC_MISSING, a failure";
}

TEST(MainEntryDeathTest, DefaultExitEndsTheProcessAsAFailure) {
  // The exit happens in a child process, so the test program survives it.
  EXPECT_EXIT(fDefaultExit(nullptr), testing::ExitedWithCode(1), "");
}

}  // namespace
}  // namespace ZAN
