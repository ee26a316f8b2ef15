#pragma once

#include <cstdint>

#include "engine/bots/bot_common.h"
#include "engine/math/transform.h"

namespace ZAN {

// Tweens a transform's position, scale and rotation to an end transform,
// which is reached in world terms (its parents folded in). The pivot and the
// parent link are left alone.
class ZC_BOT_TRANSFORM : public ZC_BOT {
 public:
  ZC_BOT_TRANSFORM(ZS_TRANSFORM3* target, const ZS_TRANSFORM3& end, float duration, float delay);
  // Fired when the start is taken; at once when that happened at construction.
  void fSetStartCallback(const ZS_CALLBACK& record);

  ZS_TRANSFORM3* target;  // cleared by the finishing step
  ZS_TRANSFORM3 from;
  ZS_TRANSFORM3 to;
  float elapsed = 0;
  float duration;
  ZS_CALLBACK startCallback = fNoCallback();

 protected:
  int fStep(float delta) override;
  void fCapture() override;
  bool fSettle() override;
};

// Holds two whole transform states and tweens the target towards one of
// them whenever it is switched; it never finishes. It ticks only while a
// tween runs: its update filter byte is the running flag.
class ZC_BOT_SWITCH : public ZC_BOT {
 public:
  ZC_BOT_SWITCH(ZS_TRANSFORM3* target, float duration, const ZS_TRANSFORM3& a, const ZS_TRANSFORM3& b, float delay);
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

 protected:
  int fStep(float delta) override;

 private:
  void fStartTween();
};

// 1 while a zoom animator exists; the first one destroyed clears it.
extern uint8_t zcZOOM_BUSY;

// Zooms a scene transform towards a point of the logical screen and puts
// the scene back when it ends.
class ZC_BOT_ZOOM_INTO : public ZC_BOT {
 public:
  ZC_BOT_ZOOM_INTO(ZS_TRANSFORM3* scene, const ZS_VECTOR2& point, float duration, const ZS_CALLBACK* callback,
                   float delay);
  ~ZC_BOT_ZOOM_INTO() override;

  float duration;
  float elapsed = 0;
  float zoom = 0;
  float shiftX = 0;
  float shiftY = 0;
  ZS_TRANSFORM3 working;
  ZS_TRANSFORM3* scene;
  ZS_TRANSFORM3 saved;
  ZS_VECTOR2 point;

 protected:
  int fStep(float delta) override;
  // The set-up: the scene saved and the zoom and shift worked out.
  void fCapture() override;
  bool fSettle() override;

 private:
  void fZoomTo(float share);
};

ZC_BOT_TRANSFORM* fCreateBotTransform(ZS_TRANSFORM3* target, ZS_TRANSFORM3 end, float duration, float delay);
ZC_BOT_SWITCH* fCreateBotSwitch(ZS_TRANSFORM3* transform, float duration, ZS_TRANSFORM3 a, ZS_TRANSFORM3 b,
                                float delay);
ZC_BOT_ZOOM_INTO* fCreateBotZoomInto(ZS_TRANSFORM3* scene, ZS_VECTOR2 point, float duration);

}  // namespace ZAN
