/*
 * Ties one transform to another in three ways: a chase that slows as it closes in, a fixed
 * distance in the xy plane, and a fixed offset. A duration of 0 is remembered as `forever`;
 * otherwise `remaining` counts down, and the tick that finds it used up ends through fEnd. The two
 * joints measure their tie at construction and again when a delay runs out, while the chase needs
 * no start state.
 */
#include "engine/bots/bot_followers.h"

#include <cmath>

namespace ZAN {

namespace {

// The final state the three share: none for an animator without an end,
// else the time is over.
bool fSettleTying(bool forever, float& remaining) {
  // Declining makes fFinish skip the callback, so an endless animator carries on after MSG_FINISH.
  if (forever) return false;
  remaining = 0;
  return true;
}

}  // namespace

float fDirectionAngle(float x, float y) { return ZS_VECTOR2(x, y).fAngle(); }

ZC_BOT_FOLLOW::ZC_BOT_FOLLOW(ZS_TRANSFORM3* follower, ZS_TRANSFORM3* leader, float speed, float duration,
                             bool stopWhenClose, float delay)
    : ZC_BOT("bot_follow", delay),
      follower(follower),
      leader(leader),
      speed(speed),
      remaining(duration),
      forever(duration == 0),
      stopWhenClose(stopWhenClose) {}

int ZC_BOT_FOLLOW::fStep(float delta) {
  if (remaining <= 0 && !forever) return fEnd();
  const ZS_VECTOR3 gap = leader->position - follower->position;
  // The move is a share of the gap: with a gap of 10, speed 2 and a frame of 0.05 s, the follower
  // moves 1.
  step = gap * (delta * speed);
  follower->position += step;
  if (stopWhenClose && gap.fLength() < 1) {
    // Ends on the next tick.
    remaining = 0;
    // Without this, an endless follower would never pass the end test at the top.
    forever = false;
  }
  remaining -= delta;
  return 0;
}

bool ZC_BOT_FOLLOW::fSettle() { return fSettleTying(forever, remaining); }

ZC_BOT_DISTANCE_JOINT::ZC_BOT_DISTANCE_JOINT(ZS_TRANSFORM3* a, ZS_TRANSFORM3* b, float duration, float delay)
    : ZC_BOT("bot_distance_joint", delay, false), a(a), b(b), remaining(duration), forever(duration == 0) {
  fCapture();
}

void ZC_BOT_DISTANCE_JOINT::fCapture() {
  offset.fSet(a->position.x - b->position.x, a->position.y - b->position.y);
  distance = offset.fLength();
  angle = fDirectionAngle(offset.x, offset.y);
}

bool ZC_BOT_DISTANCE_JOINT::fSettle() { return fSettleTying(forever, remaining); }

int ZC_BOT_DISTANCE_JOINT::fStep(float delta) {
  if (remaining <= 0 && !forever) return fEnd();
  lastAngle = angle;
  // The angle is measured anew, so `a` may swing around `b` and only its distance is restored.
  // With a distance of 5 and `a` found at (6, 8) from `b`, it is put back at (3, 4). Its z becomes
  // 0.
  angle = fDirectionAngle(a->position.x - b->position.x, a->position.y - b->position.y);
  placement.fSet(distance * std::cos(angle), distance * std::sin(angle));
  a->fSetPosition(b->position.x + placement.x, b->position.y + placement.y, 0);
  remaining -= delta;
  return 0;
}

ZC_BOT_RIGID_JOINT::ZC_BOT_RIGID_JOINT(ZS_TRANSFORM3* a, ZS_TRANSFORM3* b, float duration, float delay)
    : ZC_BOT("bot_rigid_joint", delay), a(a), b(b), remaining(duration), forever(duration == 0) {
  fCapture();
}

// The offset covers all three axes, unlike the distance joint's, and adding it to `b` gives back
// the position of `a`.
void ZC_BOT_RIGID_JOINT::fCapture() { offset = a->position - b->position; }

int ZC_BOT_RIGID_JOINT::fStep(float delta) {
  if (remaining > 0 || forever) {
    // The position is assigned, not added to, so any other movement of `a` since the last tick is
    // overwritten.
    a->position = b->position + offset;
    remaining -= delta;
    return 0;
  }
  return fEnd();
}

bool ZC_BOT_RIGID_JOINT::fSettle() { return fSettleTying(forever, remaining); }

ZC_BOT_FOLLOW* fCreateBotFollow(ZS_TRANSFORM3* follower, ZS_TRANSFORM3* leader, float speed, float duration,
                                bool stopWhenClose, float delay) {
  return new ZC_BOT_FOLLOW(follower, leader, speed, duration, stopWhenClose, delay);
}

ZC_BOT_DISTANCE_JOINT* fCreateBotDistanceJoint(ZS_TRANSFORM3* a, ZS_TRANSFORM3* b, float duration, float delay) {
  return new ZC_BOT_DISTANCE_JOINT(a, b, duration, delay);
}

ZC_BOT_RIGID_JOINT* fCreateBotRigidJoint(ZS_TRANSFORM3* a, ZS_TRANSFORM3* b, float duration, float delay) {
  return new ZC_BOT_RIGID_JOINT(a, b, duration, delay);
}

}  // namespace ZAN
