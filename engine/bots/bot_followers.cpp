#include "engine/bots/bot_followers.h"

#include <cmath>

namespace ZAN {

namespace {

// The finishing step the three share: nothing for an animator without an
// end, else the time is over and the callback fires.
bool fEndTying(bool forever, float& remaining, const ZS_CALLBACK& callback) {
  if (forever) return false;
  remaining = 0;
  callback.fFire();
  return true;
}

}  // namespace

float fDirectionAngle(float x, float y) { return ZS_VECTOR2(x, y).fAngle(); }

ZC_BOT_FOLLOW::ZC_BOT_FOLLOW(ZS_TRANSFORM3* follower, ZS_TRANSFORM3* leader, float speed, float duration,
                             bool stopWhenClose, float delay)
    : follower(follower),
      leader(leader),
      speed(speed),
      delay(delay),
      remaining(duration),
      forever(duration == 0),
      stopWhenClose(stopWhenClose) {
  fInitBot(*this, "bot_follow");
}

int ZC_BOT_FOLLOW::fTick() {
  const float delta = fBotDelta();
  if (delay > 0) {
    delay -= delta;
    return 0;
  }
  if (remaining <= 0 && !forever) {
    fFinish();
    return RC_FINISHED;
  }
  const ZS_VECTOR3 gap = leader->position - follower->position;
  step = gap * (delta * speed);
  follower->position += step;
  if (stopWhenClose && gap.fLength() < 1) {
    // Ends on the next tick.
    remaining = 0;
    forever = false;
  }
  remaining -= delta;
  return 0;
}

bool ZC_BOT_FOLLOW::fFinish() { return fEndTying(forever, remaining, finishCallback); }

ZC_BOT_DISTANCE_JOINT::ZC_BOT_DISTANCE_JOINT(ZS_TRANSFORM3* a, ZS_TRANSFORM3* b, float duration, float delay)
    : a(a), b(b), delay(delay), remaining(duration), forever(duration == 0) {
  fInitBot(*this, "bot_distance_joint");
  fCapture();
}

void ZC_BOT_DISTANCE_JOINT::fCapture() {
  offset.fSet(a->position.x - b->position.x, a->position.y - b->position.y);
  distance = offset.fLength();
  angle = fDirectionAngle(offset.x, offset.y);
}

void ZC_BOT_DISTANCE_JOINT::fEnd() { fEndTying(forever, remaining, finishCallback); }

int ZC_BOT_DISTANCE_JOINT::fTick() {
  const float delta = fBotDelta();
  if (delay > 0) {
    delay -= delta;
    fCapture();
    return 0;
  }
  if (remaining <= 0 && !forever) {
    fEnd();
    return RC_FINISHED;
  }
  lastAngle = angle;
  angle = fDirectionAngle(a->position.x - b->position.x, a->position.y - b->position.y);
  placement.fSet(distance * std::cos(angle), distance * std::sin(angle));
  a->fSetPosition(b->position.x + placement.x, b->position.y + placement.y, 0);
  remaining -= delta;
  return 0;
}

ZC_BOT_RIGID_JOINT::ZC_BOT_RIGID_JOINT(ZS_TRANSFORM3* a, ZS_TRANSFORM3* b, float duration, float delay)
    : a(a), b(b), delay(delay), remaining(duration), forever(duration == 0), offset(a->position - b->position) {
  fInitBot(*this, "bot_rigid_joint");
}

int ZC_BOT_RIGID_JOINT::fTick() {
  const float delta = fBotDelta();
  if (delay > 0) {
    delay -= delta;
    offset = a->position - b->position;
    return 0;
  }
  if (remaining > 0 || forever) {
    a->position = b->position + offset;
    remaining -= delta;
    return 0;
  }
  fFinish();
  return RC_FINISHED;
}

bool ZC_BOT_RIGID_JOINT::fFinish() { return fEndTying(forever, remaining, finishCallback); }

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
