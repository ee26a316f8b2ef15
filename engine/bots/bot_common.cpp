/*
 * Carries what animators have in common: fHandleMessage receives messages, and ticks pass through
 * the delay to the kind's fStep. Both fEnd and an accepted MSG_FINISH go through fFinish, where
 * fSettle decides whether the finish callback fires.
 */
#include "engine/bots/bot_common.h"

#include "engine/platform/timer.h"

namespace ZAN {

void fTakeCallback(ZS_CALLBACK& record, const void* data) {
  if (data) record = *static_cast<const ZS_CALLBACK*>(data);
}

bool fResolveTiming(float& duration, float& speed, float distance) {
  if (duration != 0 && speed != 0) return false;
  if (duration != 0) {
    // For a distance of 10, a duration of 2 gives speed 5, and a speed of 4 alone gives 2.5
    // seconds.
    speed = distance / duration;
  } else if (speed != 0) {
    duration = distance / speed;
  } else {
    duration = 1.0f;
    speed = distance;
  }
  return true;
}

ZC_BOT::ZC_BOT(const char* name, float delay, bool takesFinishMessage)
    : delay(delay), takesFinishMessage(takesFinishMessage) {
  if (!name) return;
  this->name = name;
  orderKey = BOT_ORDER_KEY;
  renderFilter = 0;
}

int ZC_BOT::fHandleMessage(int message, float, float, float, void* data) {
  switch (message) {
    case MSG_TICK:
      return finished ? RC_FINISHED : fTick();
    case MSG_SET_FINISH_CALLBACK:
      fTakeCallback(finishCallback, data);
      return 0;
    case MSG_FINISH:
      // When fSettle declines, `finished` stays false and the ticks go on.
      if (takesFinishMessage) finished = fFinish();
      return 0;
    default:
      return 0;
  }
}

int ZC_BOT::fTick() {
  const float delta = zcFRAME_DELTA.load(std::memory_order_relaxed);
  if (delay > 0) {
    delay -= delta;
    if (delay <= 0) fCapture();
    // Time left over from the delay is dropped; the first fStep comes with the next tick.
    return 0;
  }
  return fStep(delta);
}

bool ZC_BOT::fFinish() {
  if (!fSettle()) return false;
  finishCallback.fFire();
  return true;
}

int ZC_BOT::fEnd() {
  fFinish();
  return RC_FINISHED;
}

}  // namespace ZAN
