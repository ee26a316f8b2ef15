#pragma once

#include "engine/bots/bot_common.h"
#include "engine/math/transform.h"

namespace ZAN {

// Turns a transform by a relative amount (ZC_BOT_ROTATE_ON) or to absolute
// angles measured at construction (ZC_BOT_ROTATE_TO). The rotation is never
// snapped to the target: it may pass it by less than one frame's share.
class ZC_BOT_ROTATE : public ZC_BOT {
 public:
  ZC_BOT_ROTATE(ZS_TRANSFORM3* target, float duration, float speed, const ZS_VECTOR3& turn, float delay);

  ZS_TRANSFORM3* target;
  ZS_VECTOR3 turn;  // per second at the speed
  float duration;   // counts down
  float speed;

 protected:
  int fStep(float delta) override;
  bool fSettle() override;
};

class ZC_BOT_ROTATE_ON : public ZC_BOT_ROTATE {
 public:
  using ZC_BOT_ROTATE::ZC_BOT_ROTATE;
};

class ZC_BOT_ROTATE_TO : public ZC_BOT_ROTATE {
 public:
  ZC_BOT_ROTATE_TO(ZS_TRANSFORM3* target, float duration, float speed, const ZS_VECTOR3& angles, float delay)
      : ZC_BOT_ROTATE(target, duration, speed, angles - target->rotation, delay) {}
};

// Scales a transform to an end scale, taken from the scale it has when the
// delay runs out; it always ends exactly on the end scale.
class ZC_BOT_SCALE : public ZC_BOT {
 public:
  ZC_BOT_SCALE(ZS_TRANSFORM3* target, float duration, float speed, const ZS_VECTOR3& end, float delay);

  ZS_TRANSFORM3* target;
  ZS_VECTOR3 change;  // per second at the speed
  float duration;     // counts down
  float speed;
  ZS_VECTOR3 end;

 protected:
  int fStep(float delta) override;
  void fCapture() override;
  bool fSettle() override;
};

// A jelly effect: the scale grows from one size to another and then wobbles
// about it with a damped sine, once or in a loop with a pause before each
// round (the delay, which starts equal to the pause). The scale's z is
// written 0.
class ZC_BOT_BLOB : public ZC_BOT {
 public:
  ZC_BOT_BLOB(ZS_TRANSFORM3* target, float duration, float amplitude, float frequency, float damping, float from,
              float to, float pause, bool loop);

  float duration;
  float frequency;
  float amplitude;
  float damping;
  float from;
  float to;
  float pause;
  bool loop;
  bool grown = false;
  ZS_TRANSFORM3* target;
  float elapsed = 0;

 protected:
  int fStep(float delta) override;
  // A looping blob does not finish.
  bool fSettle() override;
};

ZC_BOT_ROTATE_ON* fCreateBotRotateOn(ZS_TRANSFORM3* transform, float duration, float speed, float dx, float dy,
                                     float dz, float delay);
ZC_BOT_ROTATE_TO* fCreateBotRotateTo(ZS_TRANSFORM3* transform, float duration, float speed, float x, float y,
                                     float z, float delay);
ZC_BOT_SCALE* fCreateBotScale(ZS_TRANSFORM3* transform, float duration, float speed, float sx, float sy, float sz,
                              float delay);
ZC_BOT_BLOB* fCreateBotBlob(ZS_TRANSFORM3* transform, float duration, float amplitude, float frequency,
                            float damping, float from, float to, float pause, bool loop);

}  // namespace ZAN
