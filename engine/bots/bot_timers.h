#pragma once

#include <string>

#include "engine/bots/bot_common.h"

namespace ZAN {

// Waits, then copies its whole value into the target (when given) and fires
// its callback. The GUI puts transforms and flags into their final state
// with it at the end of a transition. The wait is the animation itself: it
// ends in the tick its time runs out.
template <typename T>
class ZT_BOT_SLEEP : public ZC_BOT {
 public:
  ZT_BOT_SLEEP(T* target, const T& value, float wait)
      : ZT_BOT_SLEEP("bot_sleep_template", target, value, wait, false) {}

  T* target;
  T value;
  float wait;

 protected:
  ZT_BOT_SLEEP(const char* name, T* target, const T& value, float wait, bool takesFinishMessage)
      : ZC_BOT(name, 0, takesFinishMessage), target(target), value(value), wait(wait) {}

  int fStep(float delta) override {
    wait -= delta;
    return wait > 0 ? 0 : fEnd();
  }
  bool fSettle() override {
    wait = 0;
    if (target) *target = value;
    return true;
  }
};

// Waits, then writes its value into the float (when given) and fires its
// callback; it also takes its record at construction, and MSG_FINISH.
class ZC_BOT_SLEEP : public ZT_BOT_SLEEP<float> {
 public:
  ZC_BOT_SLEEP(float* target, const ZS_CALLBACK* callback, float wait, float value);
};

// Drifts a float at a constant rate for a time. The float is not corrected
// at the end: it may pass the total by less than one frame's share.
class ZC_BOT_CHANGE_FLOAT : public ZC_BOT {
 public:
  ZC_BOT_CHANGE_FLOAT(float* target, float total, float duration, float rate, float delay);

  float* target;
  float rate;
  float duration;  // counts down
  float total;

 protected:
  int fStep(float delta) override;
  bool fSettle() override;
};

// Swings a float for ever by amplitude * sin(phase / period) about the value
// it had when the swing began. A period of 0 is not supported.
class ZC_BOT_SWING : public ZC_BOT {
 public:
  ZC_BOT_SWING(float* target, float amplitude, float startPhase, float period, float delay);

  float* target;
  float amplitude;
  float startPhase;
  float period;
  float phase;  // below 0 while the delay runs
  float amplitudePerPeriod;

 protected:
  int fStep(float delta) override;
};

// Holds two texts and a number and finishes on its first tick.
class ZC_BOT_CHART_BOOST : public ZC_BOT {
 public:
  ZC_BOT_CHART_BOOST(std::string first, std::string second, int number)
      : ZC_BOT(nullptr, 0, false), first(std::move(first)), second(std::move(second)), number(number) {}

  std::string first;
  std::string second;
  int number;

 protected:
  int fStep(float) override { return RC_FINISHED; }
};

ZC_BOT_SLEEP* fCreateBotSleep(float* target, const ZS_CALLBACK* callback, float delay, float value);
ZC_BOT_CHANGE_FLOAT* fCreateBotChangeFloat(float* target, float total, float duration, float rate, float delay);
ZC_BOT_SWING* fCreateBotSwing(float* target, float amplitude, float startPhase, float period, float delay);
ZC_BOT_CHART_BOOST* fCreateBotChartBoost(const char* first, const char* second, int number);

}  // namespace ZAN
