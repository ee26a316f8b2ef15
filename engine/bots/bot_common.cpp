#include "engine/bots/bot_common.h"

#include "engine/platform/timer.h"

namespace ZAN {

void fInitBot(ZC_BASE& bot, const char* name) {
  bot.name = name;
  bot.orderKey = BOT_ORDER_KEY;
  bot.renderFilter = 0;
}

void fTakeCallback(ZS_CALLBACK& record, const void* data) {
  if (data) record = *static_cast<const ZS_CALLBACK*>(data);
}

float fBotDelta() { return zcFRAME_DELTA.load(std::memory_order_relaxed); }

bool fResolveTiming(float& duration, float& speed, float distance) {
  if (duration != 0 && speed != 0) return false;
  if (duration != 0) {
    speed = distance / duration;
  } else if (speed != 0) {
    duration = distance / speed;
  } else {
    duration = 1.0f;
    speed = distance;
  }
  return true;
}

}  // namespace ZAN
