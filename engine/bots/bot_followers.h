#pragma once

#include "engine/bots/bot_common.h"
#include "engine/math/transform.h"

namespace ZAN {

// The direction of (x, y) in [0, 2 pi), as ZS_VECTOR2::fAngle gives it.
float fDirectionAngle(float x, float y);

// Makes A's position chase B's, closing the share speed x frame seconds of
// the gap every frame. Runs for its duration, or for ever with 0; with
// stop-when-close it also ends once it has come within 1 of B.
class ZC_BOT_FOLLOW : public ZC_BOT {
 public:
  ZC_BOT_FOLLOW(ZS_TRANSFORM3* follower, ZS_TRANSFORM3* leader, float speed, float duration, bool stopWhenClose,
                float delay);

  ZS_TRANSFORM3* follower;
  ZS_TRANSFORM3* leader;
  float speed;
  float remaining;
  bool forever;
  bool stopWhenClose;
  ZS_VECTOR3 step;  // the last frame's

 protected:
  int fStep(float delta) override;
  // Declined by a follower without an end.
  bool fSettle() override;
};

// Keeps A at the distance from B it had when the delay ended, in the plane,
// while letting it turn about B; A's z becomes 0. It does not take MSG_FINISH.
class ZC_BOT_DISTANCE_JOINT : public ZC_BOT {
 public:
  ZC_BOT_DISTANCE_JOINT(ZS_TRANSFORM3* a, ZS_TRANSFORM3* b, float duration, float delay);

  ZS_TRANSFORM3* a;
  ZS_TRANSFORM3* b;
  float remaining;
  bool forever;
  ZS_VECTOR2 offset;  // A - B when captured
  ZS_VECTOR2 placement;  // the last placement offset
  float distance = 0;
  float angle = 0;
  float lastAngle = 0;

 protected:
  int fStep(float delta) override;
  void fCapture() override;
  bool fSettle() override;
};

// Keeps A at the offset from B it had when the delay ended, in three dimensions.
// Both joints take their offset at construction and again when the delay
// runs out, so that moves of A or B during the delay count.
class ZC_BOT_RIGID_JOINT : public ZC_BOT {
 public:
  ZC_BOT_RIGID_JOINT(ZS_TRANSFORM3* a, ZS_TRANSFORM3* b, float duration, float delay);

  ZS_TRANSFORM3* a;
  ZS_TRANSFORM3* b;
  float remaining;
  bool forever;
  ZS_VECTOR3 offset;

 protected:
  int fStep(float delta) override;
  void fCapture() override;
  // Declined by a joint without an end.
  bool fSettle() override;
};

ZC_BOT_FOLLOW* fCreateBotFollow(ZS_TRANSFORM3* follower, ZS_TRANSFORM3* leader, float speed, float duration,
                                bool stopWhenClose, float delay);
ZC_BOT_DISTANCE_JOINT* fCreateBotDistanceJoint(ZS_TRANSFORM3* a, ZS_TRANSFORM3* b, float duration, float delay);
ZC_BOT_RIGID_JOINT* fCreateBotRigidJoint(ZS_TRANSFORM3* a, ZS_TRANSFORM3* b, float duration, float delay);

}  // namespace ZAN
