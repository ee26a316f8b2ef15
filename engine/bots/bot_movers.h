#pragma once

#include <memory>

#include "engine/bots/bot_common.h"
#include "engine/math/transform.h"

namespace ZAN {

// Moves a transform's position in a straight line to a point. The start is
// taken when the delay runs out (at construction without a delay); the move
// ends exactly on the end point.
class ZC_BOT_MOVE : public ZC_BOT {
 public:
  ZC_BOT_MOVE(ZS_TRANSFORM3* target, float duration, float speed, const ZS_VECTOR3& end, float delay);

  ZS_TRANSFORM3* target;  // cleared by the finishing step
  ZS_VECTOR3 start;
  ZS_VECTOR3 end;
  float elapsed = 0;
  float duration;  // 0: from the distance and the speed
  float inverseDuration = 0;
  float speed;

 protected:
  int fStep(float delta) override;
  void fCapture() override;
  bool fSettle() override;
};

// Adds an offset to a transform's position at a constant rate over a time,
// so it composes with other movements of the same transform. There is no
// final correction: it may fall short by less than one frame's share.
class ZC_BOT_MOVE_ON : public ZC_BOT {
 public:
  ZC_BOT_MOVE_ON(ZS_TRANSFORM3* target, float time, float speed, float dx, float dy, float stored);

  ZS_TRANSFORM3* target;
  float dx;
  float dy;
  float remaining;
  float speed;
  float stored;  // kept from the factory; no effect
  float total;

 protected:
  int fStep(float delta) override;
};

// Moves a transform back and forth between two points for ever, one
// ZC_BOT_MOVE leg at a time; each leg waits the leg delay again, and the
// loop itself has none.
class ZC_BOT_MOVE_LOOP : public ZC_BOT {
 public:
  ZC_BOT_MOVE_LOOP(ZS_TRANSFORM3* target, float duration, float speed, const ZS_VECTOR3& a, const ZS_VECTOR3& b,
                   float legDelay);

  ZS_TRANSFORM3* target;
  std::unique_ptr<ZC_BOT_MOVE> leg;
  ZS_VECTOR3 a;
  ZS_VECTOR3 b;
  float duration;
  float speed;
  float legDelay;

 protected:
  int fStep(float delta) override;
  bool fSettle() override;
};

ZC_BOT_MOVE* fCreateBotMove(ZS_TRANSFORM3* transform, float duration, float speed, float x, float y, float z,
                            float delay);
// The sixth argument is ignored; the seventh is kept and has no effect.
ZC_BOT_MOVE_ON* fCreateBotMoveOn(ZS_TRANSFORM3* transform, float time, float speed, float dx, float dy, float,
                                 float stored);
ZC_BOT_MOVE_LOOP* fCreateBotMoveLoop(ZS_TRANSFORM3* transform, float duration, float speed, float ax, float ay,
                                     float az, float bx, float by, float bz, float delay);
// Loops between the position and the point the distance ahead, "ahead"
// being up the screen turned by the transform's z rotation. Null for a null
// transform.
ZC_BOT_MOVE_LOOP* fCreateBotMoveLoopAhead(ZS_TRANSFORM3* transform, float duration, float speed, float distance,
                                          float delay);

}  // namespace ZAN
