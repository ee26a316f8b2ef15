#pragma once

#include <cstdint>

#include "engine/bots/bot_common.h"
#include "engine/math/color.h"

namespace ZAN {

struct ZS_GEOMETRY;

// What the two random blinkers share: a geometry whose alpha flickers
// between alpha min and alpha max, in series of blinks separated by pauses,
// until the duration is spent (unless looping). The delay before the first
// blink is the animator's own.
struct ZS_BLINK_SETTINGS {
  ZS_GEOMETRY* geometry;
  int alphaMin;
  int alphaMax;
  float intervalMin;
  float intervalMax;
  int blinksPerSeries;  // 0: one endless series
  float pause;
  bool loop;
  float duration;  // counts down
};

// Glides the alpha from one random target to the next.
class ZC_BOT_BLINK_ANALOG : public ZC_BOT {
 public:
  ZC_BOT_BLINK_ANALOG(const ZS_BLINK_SETTINGS& settings, float delay);

  ZS_BLINK_SETTINGS settings;
  float previousTarget;
  float target;
  float current;
  float intervalCountdown = 0;
  int count = 0;
  float pauseCountdown;
  ZS_COLOR working;
  float alphaSpeed = 0;

 protected:
  int fStep(float delta) override;
};

// Jumps the alpha to a random value at random intervals.
class ZC_BOT_BLINK_PULSE : public ZC_BOT {
 public:
  ZC_BOT_BLINK_PULSE(const ZS_BLINK_SETTINGS& settings, float delay);

  ZS_BLINK_SETTINGS settings;
  int current = 0;
  float intervalCountdown;
  int count = 0;
  float pauseCountdown;
  ZS_COLOR working;

 protected:
  int fStep(float delta) override;
};

// Fades a geometry's alpha to opaque (state 0) or to transparent (any other
// state) each time it is triggered, holds, and flips the state. Idle until
// the first trigger; it never finishes. A trigger's delay is the animator's
// delay: the colour to fade from is taken when it runs out.
class ZC_BOT_LAZY_BLINKER : public ZC_BOT {
 public:
  ZC_BOT_LAZY_BLINKER(ZS_GEOMETRY* geometry, int state, float fadeTime, float holdTime, float restartDelay);

  // Runs count fades (0: endless) after the delay.
  void fTrigger(int count, float triggerDelay);
  void fBlink(float triggerDelay) { fTrigger(1, triggerDelay); }
  void fToggleBlink(float triggerDelay);
  void fSetStateBlink(int newState, float triggerDelay);

  ZS_GEOMETRY* geometry;
  float fadeTime;
  float holdTime;
  int state;
  float fadeRemaining;
  float holdRemaining;
  int count = 0;
  bool endless = false;
  ZS_COLOR_F base;
  ZS_COLOR_F difference;
  float restartDelay;  // has no effect

 protected:
  int fStep(float delta) override;
  void fCapture() override;
};

ZC_BOT_BLINK_ANALOG* fCreateBotBlinkAnalog(ZS_GEOMETRY* geometry, int alphaMin, int alphaMax, float intervalMin,
                                           float intervalMax, int blinksPerSeries, float pause, bool loop,
                                           float duration, float delay);
ZC_BOT_BLINK_PULSE* fCreateBotBlinkPulse(ZS_GEOMETRY* geometry, int alphaMin, int alphaMax, float intervalMin,
                                         float intervalMax, int blinksPerSeries, float pause, bool loop,
                                         float duration, float delay);
ZC_BOT_LAZY_BLINKER* fCreateBotLazyBlinker(ZS_GEOMETRY* geometry, int state, float fadeTime, float holdTime,
                                           float restartDelay);

}  // namespace ZAN
