/*
 * Changes floats over time through raw pointers that must stay valid while the animation ticks.
 * The drift and the swing add increments to whatever the float holds, so other writers can act on
 * it too; the sleep writes its value once, at the end of its wait.
 */
#include "engine/bots/bot_timers.h"

#include <cmath>

namespace ZAN {

ZC_BOT_SLEEP::ZC_BOT_SLEEP(float* target, const ZS_CALLBACK* callback, float wait, float value)
    : ZT_BOT_SLEEP<float>("bot_sleep", target, value, wait, true) {
  fTakeCallback(finishCallback, callback);
}

ZC_BOT_CHANGE_FLOAT::ZC_BOT_CHANGE_FLOAT(float* target, float total, float duration, float rate,
                                         float delay)
    : ZC_BOT("bot_blink_change_float", delay), target(target), rate(rate), duration(duration), total(total) {
  fResolveTiming(this->duration, this->rate, total);
}

int ZC_BOT_CHANGE_FLOAT::fStep(float delta) {
  if (duration > 0) {
    *target += rate * delta;
    duration -= delta;
    return 0;
  }
  return fEnd();
}

bool ZC_BOT_CHANGE_FLOAT::fSettle() {
  duration = 0;
  return true;
}

ZC_BOT_SWING::ZC_BOT_SWING(float* target, float amplitude, float startPhase, float period, float delay)
    : ZC_BOT("bot_swing", 0, false),
      target(target),
      amplitude(amplitude),
      startPhase(startPhase),
      period(period),
      phase(-delay),
      amplitudePerPeriod(amplitude / period) {}

int ZC_BOT_SWING::fStep(float delta) {
  // The delay is counted up from below zero: 0.5 seconds at 0.2 per tick go -0.3, -0.1, 0.1, and
  // the third tick starts the swing.
  if (phase < 0) {
    phase += delta;
    if (phase < 0) return 0;
    // Start where the swing would be at the start phase.
    phase = startPhase;
    *target += startPhase / period * amplitude * 0.85f;
    return 0;
  }
  // The slope of amplitude * sin(phase / period) is cos(phase / period) * amplitude / period;
  // adding slope times delta follows the sine closely for small frames.
  phase += delta;
  *target += std::cos(phase / period) * amplitudePerPeriod * delta;
  return 0;
}

ZC_BOT_SLEEP* fCreateBotSleep(float* target, const ZS_CALLBACK* callback, float delay, float value) {
  return new ZC_BOT_SLEEP(target, callback, delay, value);
}

ZC_BOT_CHANGE_FLOAT* fCreateBotChangeFloat(float* target, float total, float duration, float rate, float delay) {
  return new ZC_BOT_CHANGE_FLOAT(target, total, duration, rate, delay);
}

ZC_BOT_SWING* fCreateBotSwing(float* target, float amplitude, float startPhase, float period, float delay) {
  return new ZC_BOT_SWING(target, amplitude, startPhase, period, delay);
}

// A std::string cannot be built from a null pointer, so null texts become empty ones.
ZC_BOT_CHART_BOOST* fCreateBotChartBoost(const char* first, const char* second, int number) {
  return new ZC_BOT_CHART_BOOST(first ? first : "", second ? second : "", number);
}

}  // namespace ZAN
