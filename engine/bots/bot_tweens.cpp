/*
 * Blends transforms between stored states. The one-way tween and the zoom capture the target's
 * state once, at construction or when the delay runs out, and blend by elapsed time; the switch
 * instead starts afresh from the target's current state at each fSwitchTo or fToggle. The zoom
 * also sets zcZOOM_BUSY in its constructor and clears it in its destructor.
 */
#include "engine/bots/bot_tweens.h"

#include <algorithm>
#include <cmath>

#include "engine/SERVICE/game.h"
#include "engine/math/geometry.h"

namespace ZAN {

uint8_t zcZOOM_BUSY = 0;

ZC_BOT_TRANSFORM::ZC_BOT_TRANSFORM(ZS_TRANSFORM3* target, const ZS_TRANSFORM3& end, float duration, float delay)
    : ZC_BOT("bot_transform", delay), target(target), to(end.fGetWorld()), duration(duration) {
  if (delay == 0) fCapture();
}

void ZC_BOT_TRANSFORM::fCapture() {
  from = *target;
  startCallback.fFire();
}

void ZC_BOT_TRANSFORM::fSetStartCallback(const ZS_CALLBACK& record) {
  startCallback = record;
  // Without a delay fCapture ran in the constructor, before a record could be given, so the
  // callback is fired here instead.
  if (delay == 0) startCallback.fFire();
}

int ZC_BOT_TRANSFORM::fStep(float delta) {
  // Advanced before the blend, so the first tick already moves: 0.25 per tick over 1 second gives
  // shares 0.25 to 1, then a fifth tick to end.
  elapsed += delta;
  // Without a duration the end is reached at once.
  if (duration > 0 && elapsed <= duration) {
    const float t = elapsed / duration;
    target->position = fLerpVector3(from.position, to.position, t);
    target->scale = fLerpVector3(from.scale, to.scale, t);
    target->rotation = fLerpVector3(from.rotation, to.rotation, t);
    return 0;
  }
  return fEnd();
}

bool ZC_BOT_TRANSFORM::fSettle() {
  if (target) {
    target->position = to.position;
    target->rotation = to.rotation;
    target->scale = to.scale;
    target = nullptr;
  }
  elapsed = duration + 1;
  return true;
}

ZC_BOT_SWITCH::ZC_BOT_SWITCH(ZS_TRANSFORM3* target, float duration, const ZS_TRANSFORM3& a, const ZS_TRANSFORM3& b,
                             float delay)
    : ZC_BOT("bot_switch", 0, false), target(target), a(a), b(b), duration(duration), initialDelay(delay) {
  // Idle until fSwitchTo or fToggle starts a tween. As approached points into this object's own
  // states, a plain copy of the object would aim at the source's.
  updateFilter = 0;
}

void ZC_BOT_SWITCH::fSwitchTo(bool toB) {
  approached = toB ? &b : &a;
  fStartTween();
}

void ZC_BOT_SWITCH::fToggle() {
  approached = approached == &a ? &b : &a;
  fStartTween();
}

void ZC_BOT_SWITCH::fStartTween() {
  from.pivot = target->pivot;
  from.rotation = target->rotation;
  from.scale = target->scale;
  from.position = target->position;
  // Must read elapsed before it is cleared. A tween of 1 second turned back after 0.3 takes 0.3 to
  // return; one turned back during its delay has elapsed 0 and jumps to the state once the new
  // delay is over.
  tweenDuration = updateFilter == 1 ? elapsed : duration;
  elapsed = 0;
  delayLeft = initialDelay;
  updateFilter = 1;
}

int ZC_BOT_SWITCH::fStep(float delta) {
  if (updateFilter != 1) return 0;
  if (delayLeft > 0) {
    delayLeft -= delta;
    return 0;
  }
  elapsed += delta;
  // Stays 1 on the last step, which lands on the approached state and keeps a zero duration out of
  // the division.
  float t = 1;
  if (elapsed >= tweenDuration) {
    updateFilter = 0;
  } else {
    t = elapsed / tweenDuration;
  }
  fLerpTransform(*target, from, *approached, t);
  return 0;
}

ZC_BOT_ZOOM_INTO::ZC_BOT_ZOOM_INTO(ZS_TRANSFORM3* scene, const ZS_VECTOR2& point, float duration,
                                   const ZS_CALLBACK* callback, float delay)
    : ZC_BOT(nullptr, delay), duration(duration), scene(scene), point(point) {
  zcZOOM_BUSY = 1;
  fTakeCallback(finishCallback, callback);
  if (delay == 0) fCapture();
}

ZC_BOT_ZOOM_INTO::~ZC_BOT_ZOOM_INTO() { zcZOOM_BUSY = 0; }

void ZC_BOT_ZOOM_INTO::fCapture() {
  if (!scene) return;
  saved = *scene;
  // Before the application exists the logical screen has its default size.
  const ZS_POINT size = zcGAME ? zcGAME->resolution : ZS_GAME_SETTINGS{}.resolution;
  const float halfWidth = static_cast<float>(size.x) / 2;
  const float halfHeight = static_cast<float>(size.y) / 2;
  // On a 1280 by 720 screen the point (960, 360) gives shifts of -320 and 0 and a zoom of 0.25, so
  // the full zoom is scale 1.25. Points left of or above the middle get no shift on that axis.
  shiftX = point.x <= halfWidth ? 0 : -(point.x - halfWidth);
  shiftY = point.y <= halfHeight ? 0 : -(point.y - halfHeight);
  zoom = std::max(std::fabs(point.y - halfHeight) / static_cast<float>(size.y),
                  std::fabs(point.x - halfWidth) / static_cast<float>(size.x));
}

void ZC_BOT_ZOOM_INTO::fZoomTo(float share) {
  const float s = zoom * share + 1;
  working.fSetScale(s, s, 0);
  working.fSetPosition(shiftX * share + saved.position.x, shiftY * share + saved.position.y, 0);
  if (!scene) return;
  scene->position.x = working.position.x;
  scene->position.y = working.position.y;
  scene->fSetScale(s, s, 0);
}

int ZC_BOT_ZOOM_INTO::fStep(float delta) {
  if (duration > elapsed) {
    fZoomTo(elapsed / duration);
    elapsed += delta;
    return 0;
  }
  return fEnd();
}

bool ZC_BOT_ZOOM_INTO::fSettle() {
  elapsed = duration;
  // Leaves the full zoom in working; the scene itself is put back within the same call.
  fZoomTo(1);
  if (scene) {
    scene->pivot.x = saved.pivot.x;
    scene->pivot.y = saved.pivot.y;
    scene->position.x = saved.position.x;
    scene->position.y = saved.position.y;
    scene->fSetScale(saved.scale.x, saved.scale.y, 0);
  }
  return true;
}

ZC_BOT_TRANSFORM* fCreateBotTransform(ZS_TRANSFORM3* target, ZS_TRANSFORM3 end, float duration, float delay) {
  return new ZC_BOT_TRANSFORM(target, end, duration, delay);
}

ZC_BOT_SWITCH* fCreateBotSwitch(ZS_TRANSFORM3* transform, float duration, ZS_TRANSFORM3 a, ZS_TRANSFORM3 b,
                                float delay) {
  return new ZC_BOT_SWITCH(transform, duration, a, b, delay);
}

ZC_BOT_ZOOM_INTO* fCreateBotZoomInto(ZS_TRANSFORM3* scene, ZS_VECTOR2 point, float duration) {
  return new ZC_BOT_ZOOM_INTO(scene, point, duration, nullptr, 0);
}

}  // namespace ZAN
