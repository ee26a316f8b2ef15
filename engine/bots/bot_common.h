#pragma once

#include "engine/SERVICE/callback.h"
#include "engine/SERVICE/result_codes.h"
#include "engine/objects/base.h"

namespace ZAN {

// Animators sort before every other object of a mixed list and never cause
// a re-sort among themselves.
inline constexpr float BOT_ORDER_KEY = 3.4e38f;

// An empty finish record: firing it does nothing.
inline ZS_CALLBACK fNoCallback() { return ZS_CALLBACK(nullptr, "", nullptr); }

// Copies the record handed with MSG_SET_FINISH_CALLBACK; null keeps the old one.
void fTakeCallback(ZS_CALLBACK& record, const void* data);

// Fills in a missing duration or speed for covering a distance: no duration
// takes distance / speed; neither takes one second at the speed of the
// distance; a duration alone takes distance / duration as the speed. True
// unless both were given.
bool fResolveTiming(float& duration, float& speed, float distance);

// What every animator shares, so that a kind states only its own motion.
// MSG_TICK reads the frame's seconds; while the delay runs it counts the
// delay down and does nothing else, and the tick in which the delay runs out
// takes the start state (fCapture); after that every tick runs the kind's
// fStep. MSG_SET_FINISH_CALLBACK copies the finish record. A kind that takes
// MSG_FINISH ends at once on it (fSettle, then the record fires) and answers
// RC_FINISHED to its next tick. Every other message is answered 0.
class ZC_BOT : public ZC_BASE {
 public:
  int fHandleMessage(int message, float, float, float, void* data) final;

  float delay;
  ZS_CALLBACK finishCallback = fNoCallback();
  bool finished = false;  // ended by MSG_FINISH

 protected:
  // A kind's name text sets the animator key and a render byte that keeps
  // render passes from drawing it; a null name keeps the object defaults.
  ZC_BOT(const char* name, float delay, bool takesFinishMessage = true);

  // One frame of the animation proper: 0 to go on, or fEnd()'s answer.
  virtual int fStep(float delta) = 0;
  // The start state, taken in the tick the delay runs out. A kind that
  // captures also calls it at construction when it has no delay.
  virtual void fCapture() {}
  // The final state: placed on the target, times spent. False declines the
  // end (a loop or an animator without one goes on).
  virtual bool fSettle() { return true; }

  // The tick that finds the animation over: the final state, the finish
  // record fired once, and the end answer for the list.
  int fEnd();

 private:
  int fTick();
  bool fFinish();

  bool takesFinishMessage;
};

}  // namespace ZAN
