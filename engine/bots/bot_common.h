#pragma once

#include <type_traits>

#include "engine/SERVICE/callback.h"
#include "engine/SERVICE/result_codes.h"
#include "engine/objects/base.h"

namespace ZAN {

// Animators sort before every other object of a mixed list and never cause
// a re-sort among themselves.
inline constexpr float BOT_ORDER_KEY = 3.4e38f;

// The settings every animator starts with: its kind's name, the animator
// key, and a render byte that keeps render passes from drawing it.
void fInitBot(ZC_BASE& bot, const char* name);

// An empty finish record: firing it does nothing.
inline ZS_CALLBACK fNoCallback() { return ZS_CALLBACK(nullptr, "", nullptr); }

// Copies the record handed with MSG_SET_FINISH_CALLBACK; null keeps the old one.
void fTakeCallback(ZS_CALLBACK& record, const void* data);

// The frame's seconds, as every animator step reads them.
float fBotDelta();

// Fills in a missing duration or speed for covering a distance: no duration
// takes distance / speed; neither takes one second at the speed of the
// distance; a duration alone takes distance / duration as the speed. True
// unless both were given.
bool fResolveTiming(float& duration, float& speed, float distance);

// The message handling animators share. MSG_TICK runs the animator's step
// fTick (0 or RC_FINISHED); an animator with a finishCallback record takes
// one with MSG_SET_FINISH_CALLBACK; one with a finishing step fFinish runs it
// on MSG_FINISH and then answers RC_FINISHED to its next tick without
// running the step again. An fFinish that returns bool may decline (false:
// a looping animator goes on). Every other message is answered 0.
template <typename BOT>
int fHandleBotMessage(BOT& bot, int message, void* data) {
  if (message == MSG_TICK) {
    if constexpr (requires { bot.fFinish(); }) {
      if (bot.finished) return RC_FINISHED;
    }
    return bot.fTick();
  }
  if constexpr (requires { bot.finishCallback; }) {
    if (message == MSG_SET_FINISH_CALLBACK) fTakeCallback(bot.finishCallback, data);
  }
  if constexpr (requires { bot.fFinish(); }) {
    if (message == MSG_FINISH) {
      if constexpr (std::is_same_v<decltype(bot.fFinish()), bool>) {
        bot.finished = bot.fFinish();
      } else {
        bot.fFinish();
        bot.finished = true;
      }
    }
  }
  return 0;
}

}  // namespace ZAN
