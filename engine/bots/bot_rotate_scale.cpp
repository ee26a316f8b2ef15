/*
 * Turns and scales transforms over time. Rotation and scale changes add a rate times the frame
 * time while their duration counts down, so changes made elsewhere meanwhile are kept until the
 * scale settles on its exact end. The blob instead writes an absolute scale from its elapsed time,
 * growing first and then wobbling, and rewinds itself when looping.
 */
#include "engine/bots/bot_rotate_scale.h"

#include "engine/math/geometry.h"

namespace ZAN {

ZC_BOT_ROTATE::ZC_BOT_ROTATE(ZS_TRANSFORM3* target, float duration, float speed, const ZS_VECTOR3& turn,
                             float delay)
    : ZC_BOT("bot_rotate", delay), target(target), turn(turn), duration(duration), speed(speed) {
  // A true result makes the turn a unit vector, so that speed alone sets the rate; otherwise the
  // turn keeps its full length.
  if (fResolveTiming(this->duration, this->speed, turn.fLength())) this->turn.fNormalize();
}

int ZC_BOT_ROTATE::fStep(float delta) {
  // Tested before the countdown, so 1 second at 0.3 per tick turns four times, 1.2 seconds' worth.
  if (duration <= 0) return fEnd();
  target->rotation += turn * (delta * speed);
  duration -= delta;
  return 0;
}

bool ZC_BOT_ROTATE::fSettle() {
  duration = 0;
  return true;
}

ZC_BOT_SCALE::ZC_BOT_SCALE(ZS_TRANSFORM3* target, float duration, float speed, const ZS_VECTOR3& end, float delay)
    : ZC_BOT("bot_scale", delay), target(target), duration(duration), speed(speed), end(end) {
  if (delay == 0) fCapture();
}

void ZC_BOT_SCALE::fCapture() {
  change = end - target->scale;
  // Left unnormalised here, the change is itself the rate: a scale going from 1 to 3 gains 2 per
  // second for 1 second.
  if (duration == 0 && speed == 0) {
    duration = 1.0f;
    speed = 1.0f;
  } else if (fResolveTiming(duration, speed, change.fLength())) {
    change.fNormalize();
  }
}

int ZC_BOT_SCALE::fStep(float delta) {
  if (duration > 0) {
    target->scale += change * (delta * speed);
    duration -= delta;
    return 0;
  }
  return fEnd();
}

bool ZC_BOT_SCALE::fSettle() {
  duration = 0;
  target->scale = end;
  return true;
}

ZC_BOT_BLOB::ZC_BOT_BLOB(ZS_TRANSFORM3* target, float duration, float amplitude, float frequency, float damping,
                         float from, float to, float pause, bool loop)
    : ZC_BOT("bot_blob", pause),
      duration(duration),
      frequency(frequency),
      amplitude(amplitude),
      damping(damping),
      from(from),
      to(to),
      pause(pause),
      loop(loop),
      target(target) {
  target->fSetScale(from, from, 0);
}

int ZC_BOT_BLOB::fStep(float delta) {
  // A blob without a duration has no round to play: it is over at once.
  if (duration > 0 && elapsed <= duration) {
    const float t = elapsed / duration;
    float s;
    if (grown) {
      s = to + fDampedSine(t, frequency, amplitude, damping);
    } else {
      // Growth reaches the end size at 1 / frequency of the duration, a quarter of the way through
      // for frequency 4. When from is not below to, the first step already counts as grown.
      s = from + (to - from) * t * frequency;
      if (s >= to) grown = true;
    }
    target->fSetScale(s, s, 0);
    elapsed += delta;
    return 0;
  }
  if (loop) {
    grown = false;
    elapsed = 0;
    delay = pause;
    target->fSetScale(from, from, 0);
    return 0;
  }
  return fEnd();
}

bool ZC_BOT_BLOB::fSettle() {
  if (loop) return false;
  elapsed = duration;
  target->fSetScale(to, to, 0);
  return true;
}

ZC_BOT_ROTATE_ON* fCreateBotRotateOn(ZS_TRANSFORM3* transform, float duration, float speed, float dx, float dy,
                                     float dz, float delay) {
  return new ZC_BOT_ROTATE_ON(transform, duration, speed, {dx, dy, dz}, delay);
}

// The turn is the plain difference of the angles, with no shorter way round taken: from 6 to 1
// turns by -5.
ZC_BOT_ROTATE_TO* fCreateBotRotateTo(ZS_TRANSFORM3* transform, float duration, float speed, float x, float y,
                                     float z, float delay) {
  return new ZC_BOT_ROTATE_TO(transform, duration, speed, {x, y, z}, delay);
}

ZC_BOT_SCALE* fCreateBotScale(ZS_TRANSFORM3* transform, float duration, float speed, float sx, float sy, float sz,
                              float delay) {
  return new ZC_BOT_SCALE(transform, duration, speed, {sx, sy, sz}, delay);
}

ZC_BOT_BLOB* fCreateBotBlob(ZS_TRANSFORM3* transform, float duration, float amplitude, float frequency,
                            float damping, float from, float to, float pause, bool loop) {
  return new ZC_BOT_BLOB(transform, duration, amplitude, frequency, damping, from, to, pause, loop);
}

}  // namespace ZAN
