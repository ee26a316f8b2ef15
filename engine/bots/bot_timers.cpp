#include "engine/bots/bot_timers.h"

#include <cmath>

namespace ZAN {

ZC_BOT_SLEEP::ZC_BOT_SLEEP(float* target, const ZS_CALLBACK* callback, float delay, float value)
    : target(target), value(value), delay(delay) {
  fInitBot(*this, "bot_sleep");
  fTakeCallback(finishCallback, callback);
}

int ZC_BOT_SLEEP::fTick() {
  delay -= fBotDelta();
  if (delay > 0) return 0;
  fFinish();
  return RC_FINISHED;
}

void ZC_BOT_SLEEP::fFinish() {
  delay = 0;
  if (target) *target = value;
  finishCallback.fFire();
}

ZC_BOT_CHANGE_FLOAT::ZC_BOT_CHANGE_FLOAT(float* target, float total, float duration, float rate,
                                         float delay)
    : target(target), rate(rate), duration(duration), total(total), delay(delay) {
  fInitBot(*this, "bot_blink_change_float");
  fResolveTiming(this->duration, this->rate, total);
}

int ZC_BOT_CHANGE_FLOAT::fTick() {
  const float delta = fBotDelta();
  if (delay > 0) {
    delay -= delta;
    return 0;
  }
  if (duration > 0) {
    *target += rate * delta;
    duration -= delta;
    return 0;
  }
  fFinish();
  return RC_FINISHED;
}

void ZC_BOT_CHANGE_FLOAT::fFinish() {
  duration = 0;
  finishCallback.fFire();
}

ZC_BOT_SWING::ZC_BOT_SWING(float* target, float amplitude, float startPhase, float period, float delay)
    : target(target),
      amplitude(amplitude),
      startPhase(startPhase),
      period(period),
      phase(-delay),
      amplitudePerPeriod(amplitude / period) {
  fInitBot(*this, "bot_swing");
}

int ZC_BOT_SWING::fTick() {
  const float delta = fBotDelta();
  if (phase < 0) {
    phase += delta;
    if (phase < 0) return 0;
    // Start where the swing would be at the start phase.
    phase = startPhase;
    *target += startPhase / period * amplitude * 0.85f;
    return 0;
  }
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

ZC_BOT_CHART_BOOST* fCreateBotChartBoost(const char* first, const char* second, int number) {
  return new ZC_BOT_CHART_BOOST(first ? first : "", second ? second : "", number);
}

}  // namespace ZAN
