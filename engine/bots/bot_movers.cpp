/*
 * Moves transforms along straight lines by writing their position tick by tick. The single move
 * interpolates from a captured start to a fixed end, so it overrides other movers, while the
 * relative move adds shares of an offset. The loop owns one single move at a time, passes it the
 * tick itself and builds the next one when it reports RC_FINISHED.
 */
#include "engine/bots/bot_movers.h"

#include <cmath>

#include "engine/math/geometry.h"

namespace ZAN {

ZC_BOT_MOVE::ZC_BOT_MOVE(ZS_TRANSFORM3* target, float duration, float speed, const ZS_VECTOR3& end, float delay)
    : ZC_BOT("bot_move", delay), target(target), end(end), duration(duration), speed(speed) {
  if (delay == 0) fCapture();
}

void ZC_BOT_MOVE::fCapture() {
  start = target->position;
  // With neither duration nor speed a move lasts 1 second; 300 units at speed 150 last 2. No
  // distance at a speed gives duration 0, which the next line keeps out of the division.
  if (duration == 0) duration = speed == 0 ? 1.0f : (end - start).fLength() / speed;
  inverseDuration = duration > 0 ? 1.0f / duration : 0.0f;
}

int ZC_BOT_MOVE::fStep(float delta) {
  // A move of no length at a speed takes no time: it is at its end at once.
  if (duration > 0 && elapsed <= duration) {
    // Written before the time advances, so the first step shows the start itself: at 0.25 per tick
    // a 1 second move writes shares 0, 0.25, 0.5, 0.75 and 1, and the sixth step ends it.
    target->position = fLerpVector3(start, end, elapsed * inverseDuration);
    elapsed += delta;
    return 0;
  }
  return fEnd();
}

bool ZC_BOT_MOVE::fSettle() {
  elapsed = duration + 1;
  if (target) {
    target->position = end;
    target = nullptr;
  }
  return true;
}

ZC_BOT_MOVE_ON::ZC_BOT_MOVE_ON(ZS_TRANSFORM3* target, float time, float speed, float dx, float dy, float stored)
    : ZC_BOT(nullptr, 0, false), target(target), dx(dx), dy(dy), speed(speed), stored(stored) {
  fResolveTiming(time, this->speed, std::hypot(dx, dy));
  total = time;
  remaining = time;
}

int ZC_BOT_MOVE_ON::fStep(float delta) {
  // Taken off before moving, so the tick that crosses zero adds nothing: 1 second at 0.3 per tick
  // moves three times and covers 0.9 of the offset.
  remaining -= delta;
  // No time to move in (an offset of no length at a speed): done.
  if (remaining < 0 || total <= 0) return fEnd();
  target->position.x += dx * delta / total;
  target->position.y += dy * delta / total;
  return 0;
}

// The first leg heads for b from wherever the target stands, not from a.
ZC_BOT_MOVE_LOOP::ZC_BOT_MOVE_LOOP(ZS_TRANSFORM3* target, float duration, float speed, const ZS_VECTOR3& a,
                                   const ZS_VECTOR3& b, float legDelay)
    : ZC_BOT("bot_move_loop", 0),
      target(target),
      leg(std::make_unique<ZC_BOT_MOVE>(target, duration, speed, b, legDelay)),
      a(a),
      b(b),
      duration(duration),
      speed(speed),
      legDelay(legDelay) {}

int ZC_BOT_MOVE_LOOP::fStep(float) {
  if (leg->fHandleMessage(MSG_TICK, 0, 0, 0, nullptr) == RC_FINISHED) {
    // The finished leg put the position exactly on its end point.
    const ZS_VECTOR3& next = target->position == a ? b : a;
    leg = std::make_unique<ZC_BOT_MOVE>(target, duration, speed, next, legDelay);
  }
  return 0;
}

bool ZC_BOT_MOVE_LOOP::fSettle() {
  leg.reset();
  return true;
}

ZC_BOT_MOVE* fCreateBotMove(ZS_TRANSFORM3* transform, float duration, float speed, float x, float y, float z,
                            float delay) {
  return new ZC_BOT_MOVE(transform, duration, speed, {x, y, z}, delay);
}

ZC_BOT_MOVE_ON* fCreateBotMoveOn(ZS_TRANSFORM3* transform, float time, float speed, float dx, float dy, float,
                                 float stored) {
  return new ZC_BOT_MOVE_ON(transform, time, speed, dx, dy, stored);
}

ZC_BOT_MOVE_LOOP* fCreateBotMoveLoop(ZS_TRANSFORM3* transform, float duration, float speed, float ax, float ay,
                                     float az, float bx, float by, float bz, float delay) {
  return new ZC_BOT_MOVE_LOOP(transform, duration, speed, {ax, ay, az}, {bx, by, bz}, delay);
}

ZC_BOT_MOVE_LOOP* fCreateBotMoveLoopAhead(ZS_TRANSFORM3* transform, float duration, float speed, float distance,
                                          float delay) {
  if (!transform) return nullptr;
  // (0, -1) is up without rotation: from (50, 200) a distance of 100 then leads to (50, 100).
  const ZS_VECTOR2 direction = fRotatePoint(0, 0, 0, -1, transform->rotation.z);
  const ZS_VECTOR2 here = transform->fGetPositionXY();
  const ZS_VECTOR2 ahead = here + direction * distance;
  return new ZC_BOT_MOVE_LOOP(transform, duration, speed, {here.x, here.y, 0}, {ahead.x, ahead.y, 0}, delay);
}

}  // namespace ZAN
