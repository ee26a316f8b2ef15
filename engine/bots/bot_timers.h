#pragma once

#include <string>

#include "engine/bots/bot_common.h"

namespace ZAN {

// Waits, then writes its value into the float (when given) and fires its callback.
class ZC_BOT_SLEEP : public ZC_BASE {
 public:
  ZC_BOT_SLEEP(float* target, const ZS_CALLBACK* callback, float delay, float value);
  int fHandleMessage(int message, float, float, float, void* data) override {
    return fHandleBotMessage(*this, message, data);
  }
  int fTick();
  void fFinish();

  float* target;
  float value;
  float delay;
  ZS_CALLBACK finishCallback = fNoCallback();
  bool finished = false;
};

// Waits, then copies its whole value into the target (when given) and fires
// its callback. The GUI puts transforms and flags into their final state
// with it at the end of a transition.
template <typename T>
class ZT_BOT_SLEEP : public ZC_BASE {
 public:
  ZT_BOT_SLEEP(T* target, const T& value, float delay) : target(target), value(value), delay(delay) {
    fInitBot(*this, "bot_sleep_template");
  }
  int fHandleMessage(int message, float, float, float, void* data) override {
    return fHandleBotMessage(*this, message, data);
  }
  int fTick() {
    delay -= fBotDelta();
    if (delay > 0) return 0;
    if (target) *target = value;
    finishCallback.fFire();
    return RC_FINISHED;
  }

  T* target;
  T value;
  float delay;
  ZS_CALLBACK finishCallback = fNoCallback();
};

// Drifts a float at a constant rate for a time. The float is not corrected
// at the end: it may pass the total by less than one frame's share.
class ZC_BOT_CHANGE_FLOAT : public ZC_BASE {
 public:
  ZC_BOT_CHANGE_FLOAT(float* target, float total, float duration, float rate, float delay);
  int fHandleMessage(int message, float, float, float, void* data) override {
    return fHandleBotMessage(*this, message, data);
  }
  int fTick();
  void fFinish();

  float* target;
  float rate;
  float duration;  // counts down
  float total;
  float delay;
  ZS_CALLBACK finishCallback = fNoCallback();
  bool finished = false;
};

// Swings a float for ever by amplitude * sin(phase / period) about the value
// it had when the swing began. A period of 0 is not supported.
class ZC_BOT_SWING : public ZC_BASE {
 public:
  ZC_BOT_SWING(float* target, float amplitude, float startPhase, float period, float delay);
  int fHandleMessage(int message, float, float, float, void* data) override {
    return fHandleBotMessage(*this, message, data);
  }
  int fTick();

  float* target;
  float amplitude;
  float startPhase;
  float period;
  float phase;  // below 0 while the delay runs
  float amplitudePerPeriod;
};

// Holds two texts and a number and finishes on its first tick.
class ZC_BOT_CHART_BOOST : public ZC_BASE {
 public:
  ZC_BOT_CHART_BOOST(std::string first, std::string second, int number)
      : first(std::move(first)), second(std::move(second)), number(number) {}
  int fHandleMessage(int message, float, float, float, void* data) override {
    return fHandleBotMessage(*this, message, data);
  }
  int fTick() { return RC_FINISHED; }

  std::string first;
  std::string second;
  int number;
};

ZC_BOT_SLEEP* fCreateBotSleep(float* target, const ZS_CALLBACK* callback, float delay, float value);
ZC_BOT_CHANGE_FLOAT* fCreateBotChangeFloat(float* target, float total, float duration, float rate, float delay);
ZC_BOT_SWING* fCreateBotSwing(float* target, float amplitude, float startPhase, float period, float delay);
ZC_BOT_CHART_BOOST* fCreateBotChartBoost(const char* first, const char* second, int number);

}  // namespace ZAN
