#include "engine/bots/bot_rotate_scale.h"

#include "engine/math/geometry.h"

namespace ZAN {

ZC_BOT_ROTATE::ZC_BOT_ROTATE(ZS_TRANSFORM3* target, float duration, float speed, const ZS_VECTOR3& turn,
                             float delay)
    : target(target), turn(turn), duration(duration), speed(speed), delay(delay) {
  fInitBot(*this, "bot_rotate");
  if (fResolveTiming(this->duration, this->speed, turn.fLength())) this->turn.fNormalize();
}

int ZC_BOT_ROTATE::fTick() {
  const float delta = fBotDelta();
  if (delay > 0) {
    delay -= delta;
    return 0;
  }
  if (duration <= 0) {
    fFinish();
    return RC_FINISHED;
  }
  target->rotation += turn * (delta * speed);
  duration -= delta;
  return 0;
}

void ZC_BOT_ROTATE::fFinish() {
  duration = 0;
  finishCallback.fFire();
}

ZC_BOT_SCALE::ZC_BOT_SCALE(ZS_TRANSFORM3* target, float duration, float speed, const ZS_VECTOR3& end, float delay)
    : target(target), duration(duration), speed(speed), end(end), delay(delay) {
  fInitBot(*this, "bot_scale");
  if (delay == 0) fCapture();
}

void ZC_BOT_SCALE::fCapture() {
  change = end - target->scale;
  if (duration == 0 && speed == 0) {
    duration = 1.0f;
    speed = 1.0f;
  } else if (fResolveTiming(duration, speed, change.fLength())) {
    change.fNormalize();
  }
}

int ZC_BOT_SCALE::fTick() {
  const float delta = fBotDelta();
  if (delay > 0) {
    delay -= delta;
    if (delay <= 0) fCapture();
    return 0;
  }
  if (duration > 0) {
    target->scale += change * (delta * speed);
    duration -= delta;
    return 0;
  }
  fFinish();
  return RC_FINISHED;
}

void ZC_BOT_SCALE::fFinish() {
  duration = 0;
  target->scale = end;
  finishCallback.fFire();
}

ZC_BOT_BLOB::ZC_BOT_BLOB(ZS_TRANSFORM3* target, float duration, float amplitude, float frequency, float damping,
                         float from, float to, float pause, bool loop)
    : duration(duration),
      frequency(frequency),
      amplitude(amplitude),
      damping(damping),
      from(from),
      to(to),
      pause(pause),
      loop(loop),
      target(target),
      delay(pause) {
  fInitBot(*this, "bot_blob");
  target->fSetScale(from, from, 0);
}

int ZC_BOT_BLOB::fTick() {
  const float delta = fBotDelta();
  if (delay > 0) {
    delay -= delta;
    return 0;
  }
  // A blob without a duration has no round to play: it is over at once.
  if (duration > 0 && elapsed <= duration) {
    const float t = elapsed / duration;
    float s;
    if (grown) {
      s = to + fDampedSine(t, frequency, amplitude, damping);
    } else {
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
  fFinish();
  return RC_FINISHED;
}

bool ZC_BOT_BLOB::fFinish() {
  if (loop) return false;
  elapsed = duration;
  target->fSetScale(to, to, 0);
  finishCallback.fFire();
  return true;
}

ZC_BOT_ROTATE_ON* fCreateBotRotateOn(ZS_TRANSFORM3* transform, float duration, float speed, float dx, float dy,
                                     float dz, float delay) {
  return new ZC_BOT_ROTATE_ON(transform, duration, speed, {dx, dy, dz}, delay);
}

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
