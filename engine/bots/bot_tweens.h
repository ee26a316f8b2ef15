#pragma once

#include <cstdint>

#include "engine/bots/bot_common.h"
#include "engine/math/transform.h"

namespace ZAN {

// Tweens a transform's position, scale and rotation to an end transform,
// which is reached in world terms (its parents folded in). The pivot and the
// parent link are left alone.
class ZC_BOT_TRANSFORM : public ZC_BASE {
 public:
  ZC_BOT_TRANSFORM(ZS_TRANSFORM3* target, const ZS_TRANSFORM3& end, float duration, float delay);
  int fHandleMessage(int message, float, float, float, void* data) override {
    return fHandleBotMessage(*this, message, data);
  }
  int fTick();
  void fFinish();
  // Fired when the start is taken; at once when that happened at construction.
  void fSetStartCallback(const ZS_CALLBACK& record);

  ZS_TRANSFORM3* target;  // cleared by the finishing step
  ZS_TRANSFORM3 from;
  ZS_TRANSFORM3 to;
  float delay;
  float elapsed = 0;
  float duration;
  ZS_CALLBACK startCallback = fNoCallback();
  ZS_CALLBACK finishCallback = fNoCallback();
  bool finished = false;

 private:
  void fCapture();
};

// Holds two whole transform states and tweens the target towards one of
// them whenever it is switched; it never finishes. It ticks only while a
// tween runs: its update filter byte is the running flag.
class ZC_BOT_SWITCH : public ZC_BASE {
 public:
  ZC_BOT_SWITCH(ZS_TRANSFORM3* target, float duration, const ZS_TRANSFORM3& a, const ZS_TRANSFORM3& b, float delay);
  int fHandleMessage(int message, float, float, float, void* data) override {
    return fHandleBotMessage(*this, message, data);
  }
  int fTick();
  void fSwitchTo(bool toB);
  void fToggle();

  ZS_TRANSFORM3* target;
  ZS_TRANSFORM3 a;
  ZS_TRANSFORM3 b;
  ZS_TRANSFORM3 from;
  const ZS_TRANSFORM3* approached = &a;
  float duration;
  float elapsed = 0;
  // A tween reversed midway takes as long as it had been running.
  float tweenDuration = 0;
  float initialDelay;
  float delayLeft = 0;
  ZS_CALLBACK finishCallback = fNoCallback();  // kept, never fired

 private:
  void fStartTween();
};

// 1 while a zoom animator exists; the first one destroyed clears it.
extern uint8_t zcZOOM_BUSY;

// Zooms a scene transform towards a point of the logical screen and puts
// the scene back when it ends.
class ZC_BOT_ZOOM_INTO : public ZC_BASE {
 public:
  ZC_BOT_ZOOM_INTO(ZS_TRANSFORM3* scene, const ZS_VECTOR2& point, float duration, const ZS_CALLBACK* callback,
                   float delay);
  ~ZC_BOT_ZOOM_INTO() override;
  int fHandleMessage(int message, float, float, float, void* data) override {
    return fHandleBotMessage(*this, message, data);
  }
  int fTick();
  void fFinish();

  float duration;
  float delay;
  float elapsed = 0;
  float zoom = 0;
  float shiftX = 0;
  float shiftY = 0;
  ZS_TRANSFORM3 working;
  ZS_TRANSFORM3* scene;
  ZS_TRANSFORM3 saved;
  ZS_VECTOR2 point;
  ZS_CALLBACK finishCallback = fNoCallback();
  bool finished = false;

 private:
  void fSetUp();
  void fStep(float share);
};

ZC_BOT_TRANSFORM* fCreateBotTransform(ZS_TRANSFORM3* target, ZS_TRANSFORM3 end, float duration, float delay);
ZC_BOT_SWITCH* fCreateBotSwitch(ZS_TRANSFORM3* transform, float duration, ZS_TRANSFORM3 a, ZS_TRANSFORM3 b,
                                float delay);
ZC_BOT_ZOOM_INTO* fCreateBotZoomInto(ZS_TRANSFORM3* scene, ZS_VECTOR2 point, float duration);

}  // namespace ZAN
