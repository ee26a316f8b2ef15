#pragma once

#include "engine/bots/bot_common.h"
#include "engine/math/transform.h"

namespace ZAN {

// Turns a transform by a relative amount (ZC_BOT_ROTATE_ON) or to absolute
// angles measured at construction (ZC_BOT_ROTATE_TO). The rotation is never
// snapped to the target: it may pass it by less than one frame's share.
class ZC_BOT_ROTATE : public ZC_BASE {
 public:
  ZC_BOT_ROTATE(ZS_TRANSFORM3* target, float duration, float speed, const ZS_VECTOR3& turn, float delay);
  int fHandleMessage(int message, float, float, float, void* data) override {
    return fHandleBotMessage(*this, message, data);
  }
  int fTick();
  void fFinish();

  ZS_TRANSFORM3* target;
  ZS_VECTOR3 turn;  // per second at the speed
  float duration;   // counts down
  float speed;
  float delay;
  ZS_CALLBACK finishCallback = fNoCallback();
  bool finished = false;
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
class ZC_BOT_SCALE : public ZC_BASE {
 public:
  ZC_BOT_SCALE(ZS_TRANSFORM3* target, float duration, float speed, const ZS_VECTOR3& end, float delay);
  int fHandleMessage(int message, float, float, float, void* data) override {
    return fHandleBotMessage(*this, message, data);
  }
  int fTick();
  void fFinish();
  void fCapture();

  ZS_TRANSFORM3* target;
  ZS_VECTOR3 change;  // per second at the speed
  float duration;     // counts down
  float speed;
  ZS_VECTOR3 end;
  ZS_CALLBACK finishCallback = fNoCallback();
  float delay;
  bool finished = false;
};

// A jelly effect: the scale grows from one size to another and then wobbles
// about it with a damped sine, once or in a loop with a pause before each
// round. The scale's z is written 0.
class ZC_BOT_BLOB : public ZC_BASE {
 public:
  ZC_BOT_BLOB(ZS_TRANSFORM3* target, float duration, float amplitude, float frequency, float damping, float from,
              float to, float pause, bool loop);
  int fHandleMessage(int message, float, float, float, void* data) override {
    return fHandleBotMessage(*this, message, data);
  }
  int fTick();
  // A looping blob does not finish.
  bool fFinish();

  float duration;
  float frequency;
  float amplitude;
  float damping;
  float from;
  float to;
  float pause;
  bool loop;
  bool grown = false;
  ZS_CALLBACK finishCallback = fNoCallback();
  ZS_TRANSFORM3* target;
  float elapsed = 0;
  float delay;
  bool finished = false;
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
