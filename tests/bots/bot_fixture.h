#pragma once

#include <gtest/gtest.h>

#include "engine/SERVICE/callback.h"
#include "engine/objects/base_list.h"
#include "engine/platform/random.h"
#include "engine/platform/timer.h"

namespace ZAN::test {

// Runs animators in a list at a fixed frame delta, with the seed-0 random
// generator, and counts the finish callbacks they fire.
class BotTest : public ::testing::Test {
 protected:
  BotTest() { fSetDelta(0.25f); }
  ~BotTest() override {
    list.fDeleteAll();
    zcFRAME_DELTA = 0.0f;
  }

  static void fSetDelta(float seconds) { zcFRAME_DELTA = seconds; }

  // Hands the animator our counting finish record and adds it to the list.
  template <typename BOT>
  BOT* fStart(BOT* bot) {
    bot->fHandleMessage(MSG_SET_FINISH_CALLBACK, 0, 0, 0, &record);
    list.fAdd(bot);
    return bot;
  }

  // Update passes until the list is empty, or max + 1 when it never empties.
  int fPassesUntilDone(int max = 1000) {
    for (int pass = 1; pass <= max; ++pass) {
      list.fUpdate();
      if (list.objects.empty()) return pass;
    }
    return max + 1;
  }

  static int fCountFinish(void* self) {
    ++static_cast<BotTest*>(self)->finished;
    return 0;
  }

  ZC_RANDOM random{0};
  ZS_CALLBACK record{fCountFinish, "finish", this};
  int finished = 0;
  ZC_BASE_LIST list;
};

}  // namespace ZAN::test
