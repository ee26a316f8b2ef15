/*
 * Animates the alpha of a geometry in three ways: two random blinkers, and a fader that waits for
 * triggers. The random blinkers share fBlinkStep, which keeps the duration, series and interval
 * counts and leaves choosing and writing the alpha to a lambda. The lazy blinker stands apart:
 * fTrigger arms it with a count and a delay, fCapture fixes the colour range, and fStep goes
 * through fade, hold and flip.
 */
#include "engine/bots/bot_blinkers.h"

#include <algorithm>

#include "engine/platform/random.h"
#include "engine/render/geometry.h"

namespace ZAN {

namespace {

// Alphas outside 0..255 (settings beyond the byte, or a drifting glide) are
// held at the nearest end rather than wrapped.
uint8_t fAlphaByte(float alpha) { return static_cast<uint8_t>(std::clamp(alpha, 0.0f, 255.0f)); }

// Reads the geometry's colour afresh so that red, green and blue changes made elsewhere survive.
// `working` keeps the written colour, which fBlinkStep uses again at the end of the run.
void fWriteAlpha(ZS_GEOMETRY* geometry, ZS_COLOR& working, uint8_t alpha) {
  working = geometry->fGetColor();
  working.a = alpha;
  geometry->fSetColor(working.fToArgb());
}

// One step of either blinker: the end of the duration, the pause between
// series, and a new random interval when the last one is over; then `blink`
// (new interval or not, frame seconds) does the blinker's own part.
template <typename BLINKER, typename BLINK>
int fBlinkStep(BLINKER& blinker, float delta, BLINK blink) {
  ZS_BLINK_SETTINGS& settings = blinker.settings;
  // With blinksPerSeries at 0 the run never ends, whatever the duration says. The ending leaves
  // the geometry opaque and does not go through fEnd, so the finish callback is not fired here.
  if (settings.duration <= 0 && !settings.loop && settings.blinksPerSeries != 0) {
    blinker.working.a = 255;
    settings.geometry->fSetColor(blinker.working.fToArgb());
    return RC_FINISHED;
  }
  // The count rises when an interval starts, so the pause cuts into the last blink. With three
  // blinks per series, the step after the third interval begins already pauses; the alpha and the
  // interval countdown stand still, and that interval resumes after the pause. The duration keeps
  // running meanwhile.
  if (blinker.count == settings.blinksPerSeries && blinker.count != 0) {
    if (blinker.pauseCountdown > 0) {
      blinker.pauseCountdown -= delta;
      settings.duration -= delta;
      return 0;
    }
    blinker.count = 0;
    blinker.pauseCountdown = settings.pause;
  }
  const bool newInterval = blinker.intervalCountdown <= 0;
  if (newInterval) {
    blinker.intervalCountdown = zcRANDOM->fRandomFloat(settings.intervalMin, settings.intervalMax);
    ++blinker.count;
  }
  // Runs before the countdown is reduced, because the analog blinker divides by the full new
  // interval to get its speed.
  blink(newInterval, delta);
  settings.duration -= delta;
  blinker.intervalCountdown -= delta;
  return 0;
}

}  // namespace

ZC_BOT_BLINK_ANALOG::ZC_BOT_BLINK_ANALOG(const ZS_BLINK_SETTINGS& settings, float delay)
    : ZC_BOT("bot_blink_analog", delay, false), settings(settings), pauseCountdown(settings.pause) {
  // Starting from the present alpha lets the first glide begin without a jump. The interval
  // countdown starts at 0, so the first step picks a target.
  current = target = previousTarget = ZS_COLOR(settings.geometry->fGetColor()).a;
}

int ZC_BOT_BLINK_ANALOG::fStep(float delta) {
  return fBlinkStep(*this, delta, [this](bool newInterval, float delta) {
    if (newInterval) {
      previousTarget = target;
      target = static_cast<float>(zcRANDOM->fRandomInt(settings.alphaMin, settings.alphaMax));
      if (intervalCountdown > 0) {
        // Alpha units per second: going from 50 to 200 in 0.5 s gives 300, so a frame of 0.02 s
        // adds 6.
        alphaSpeed = (target - previousTarget) / intervalCountdown;
      } else {
        // No time to glide: take the new target at once.
        alphaSpeed = 0;
        current = target;
      }
    }
    current += alphaSpeed * delta;
    fWriteAlpha(settings.geometry, working, fAlphaByte(current));
  });
}

ZC_BOT_BLINK_PULSE::ZC_BOT_BLINK_PULSE(const ZS_BLINK_SETTINGS& settings, float delay)
    : ZC_BOT("bot_blink_pulse", delay, false),
      settings(settings),
      intervalCountdown(zcRANDOM->fRandomFloat(settings.intervalMin, settings.intervalMax)),
      pauseCountdown(settings.pause) {}

int ZC_BOT_BLINK_PULSE::fStep(float delta) {
  return fBlinkStep(*this, delta, [this](bool newInterval, float) {
    // Between intervals the geometry is left alone, so the last alpha stays.
    if (!newInterval) return;
    current = zcRANDOM->fRandomInt(settings.alphaMin, settings.alphaMax);
    fWriteAlpha(settings.geometry, working, fAlphaByte(static_cast<float>(current)));
  });
}

ZC_BOT_LAZY_BLINKER::ZC_BOT_LAZY_BLINKER(ZS_GEOMETRY* geometry, int state, float fadeTime, float holdTime,
                                         float restartDelay)
    : ZC_BOT("bot_lazy_blinker", 0, false),
      geometry(geometry),
      fadeTime(fadeTime),
      holdTime(holdTime),
      state(state),
      fadeRemaining(fadeTime),
      holdRemaining(holdTime),
      restartDelay(restartDelay) {}

// Only alpha differs between base and goal: fading from alpha 0.25 to opaque gives a difference of
// 0.75 there and 0 in the other channels. It also runs from the base class's tick when a trigger's
// delay expires.
void ZC_BOT_LAZY_BLINKER::fCapture() {
  base = ZS_COLOR_F(geometry->fGetColor());
  ZS_COLOR_F goal = base;
  goal.a = state == 0 ? 1.0f : 0.0f;
  difference = goal - base;
}

void ZC_BOT_LAZY_BLINKER::fTrigger(int newCount, float triggerDelay) {
  count = newCount;
  endless = newCount == 0;
  delay = triggerDelay;
  // The base class captures only when a positive delay runs out, so an immediate trigger has to do
  // it here.
  if (triggerDelay == 0) fCapture();
}

void ZC_BOT_LAZY_BLINKER::fToggleBlink(float triggerDelay) {
  // A completed fade has already flipped the state, so toggling afterwards repeats the same
  // direction, while plain fBlink calls alternate.
  state = state == 0 ? 1 : 0;
  fBlink(triggerDelay);
}

void ZC_BOT_LAZY_BLINKER::fSetStateBlink(int newState, float triggerDelay) {
  state = newState;
  fBlink(triggerDelay);
}

int ZC_BOT_LAZY_BLINKER::fStep(float delta) {
  if (count <= 0 && !endless) return 0;
  if (fadeRemaining > 0) {
    // The factor is the share of the fade already done: with fadeTime 2 and fadeRemaining 0.5 it
    // is 0.75. A fadeTime of 0 never gets here, so there is no division by zero.
    geometry->fSetColor((base + difference * ((fadeTime - fadeRemaining) / fadeTime)).fToArgb());
    fadeRemaining -= delta;
  } else if (holdRemaining > 0) {
    holdRemaining -= delta;
  } else {
    // The next fade is prepared even when this was the last one, so a later trigger finds full
    // times and the opposite state. In endless mode the count goes negative, which `endless`
    // overrides in the test at the top.
    state = state == 0 ? 1 : 0;
    fCapture();
    fadeRemaining = fadeTime;
    holdRemaining = holdTime;
    --count;
  }
  return 0;
}

ZC_BOT_BLINK_ANALOG* fCreateBotBlinkAnalog(ZS_GEOMETRY* geometry, int alphaMin, int alphaMax, float intervalMin,
                                           float intervalMax, int blinksPerSeries, float pause, bool loop,
                                           float duration, float delay) {
  return new ZC_BOT_BLINK_ANALOG(
      ZS_BLINK_SETTINGS{geometry, alphaMin, alphaMax, intervalMin, intervalMax, blinksPerSeries, pause, loop, duration},
      delay);
}

ZC_BOT_BLINK_PULSE* fCreateBotBlinkPulse(ZS_GEOMETRY* geometry, int alphaMin, int alphaMax, float intervalMin,
                                         float intervalMax, int blinksPerSeries, float pause, bool loop,
                                         float duration, float delay) {
  return new ZC_BOT_BLINK_PULSE(
      ZS_BLINK_SETTINGS{geometry, alphaMin, alphaMax, intervalMin, intervalMax, blinksPerSeries, pause, loop, duration},
      delay);
}

ZC_BOT_LAZY_BLINKER* fCreateBotLazyBlinker(ZS_GEOMETRY* geometry, int state, float fadeTime, float holdTime,
                                           float restartDelay) {
  return new ZC_BOT_LAZY_BLINKER(geometry, state, fadeTime, holdTime, restartDelay);
}

}  // namespace ZAN
