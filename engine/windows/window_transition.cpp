// The open and close transitions of G_WINDOW: animators that move the
// window transform, fade the background and, through a timer, finish the
// transition.
#include "engine/bots/bot_colors.h"
#include "engine/bots/bot_movers.h"
#include "engine/bots/bot_timers.h"
#include "engine/objects/sprite.h"
#include "engine/windows/window.h"

namespace ZAN {

namespace {

// Where a momental open parks the window until its delay ends.
constexpr float kParkedAt = -1000.0f;

ZS_TRANSFORM3_AUTO fAtFactors(float x, float y) {
  ZS_TRANSFORM3_AUTO transform;
  transform.fSetAuto(x, y);
  return transform;
}

}  // namespace

ZS_TRANSFORM3_AUTO G_WINDOW::fTransitionEnd(int kind, bool opening) const {
  // Off the screen on the side the window comes from (opening) or leaves
  // to: a move down or right comes from the negative side and leaves to the
  // far one, a move up or left the other way round.
  const float x = basePosition.auto_x, y = basePosition.auto_y;
  const float forward = opening ? -1.0f : 3.0f;
  const float backward = opening ? 3.0f : -1.0f;
  switch (kind) {
    case SH_MOVE_UP: return fAtFactors(x, backward * y);
    case SH_MOVE_DOWN: return fAtFactors(x, forward * y);
    case SH_MOVE_LEFT: return fAtFactors(backward * x, y);
    case SH_MOVE_RIGHT: return fAtFactors(forward * x, y);
    default: return basePosition;
  }
}

void G_WINDOW::fComputeTransitionPositions() {
  if (positionKind == POS_MIDDLE_SCREEN) basePosition.fSetAuto(0.5f, 0.5f);
  startPosition = fTransitionEnd(openKind, true);
  closePosition = fTransitionEnd(closeKind, false);
  windowTransform->fSetAuto(startPosition.auto_x, startPosition.auto_y);
}

void G_WINDOW::fOpen(bool immediate) {
  if (shown) return;
  // Leftovers of an earlier close.
  animators.fDeleteAll();
  fOnOpenBegin();
  fFire(WCB_OPEN_BEGIN);
  closed = false;
  shown = true;
  inTransition = true;
  float time = showTime;
  if (openKind == SH_MOMENTAL || immediate) {
    windowTransform->fSetPosition(kParkedAt, kParkedAt, 0.0f);
    animators.fAdd(new ZT_BOT_SLEEP<ZS_TRANSFORM3_AUTO>(windowTransform.get(), basePosition, showDelay));
    time = 0.0f;
  } else if (openKind != SH_FADE) {
    animators.fAdd(fCreateBotMove(windowTransform.get(), time, 0.0f, basePosition.position.x,
                                  basePosition.position.y, 0.0f, showDelay));
  }
  animators.fAdd(fCreateBotSleep(nullptr, &openFinished, time + showDelay, 0.0f));
  if (background && startColor.fToArgb() != endColor.fToArgb()) {
    background->fSetColor(startColor);
    animators.fAdd(fCreateBotColor(&background->fGetGeometry(), time, endColor.fToArgb(), showDelay));
  }
  fOnOpenStarted();
  fFire(WCB_OPEN_STARTED);
}

void G_WINDOW::fClose(bool immediate) {
  if (!shown) return;
  fOnCloseBegin();
  fFire(WCB_CLOSE_BEGIN);
  // The animators of an open still running go on: its timer may finish it
  // during the close.
  inTransition = true;
  float time = hideTime;
  if (closeKind == SH_MOMENTAL || immediate) {
    animators.fAdd(new ZT_BOT_SLEEP<ZS_TRANSFORM3_AUTO>(windowTransform.get(), closePosition, hideDelay));
    time = 0.0f;
  } else if (closeKind != SH_FADE) {
    animators.fAdd(fCreateBotMove(windowTransform.get(), time, 0.0f, closePosition.position.x,
                                  closePosition.position.y, 0.0f, hideDelay));
  }
  if (background && startColor.fToArgb() != endColor.fToArgb()) {
    background->fSetColor(endColor);
    animators.fAdd(fCreateBotColor(&background->fGetGeometry(), time, startColor.fToArgb(), hideDelay));
  }
  animators.fAdd(fCreateBotSleep(nullptr, &closeFinished, time + hideDelay, 0.0f));
  fOnCloseStarted();
  fFire(WCB_CLOSE_STARTED);
}

int G_WINDOW::fOnOpenFinished() {
  inTransition = false;
  fOnOpened();
  fFire(WCB_OPENED);
  return 0;
}

int G_WINDOW::fOnCloseFinished() {
  closed = true;
  inTransition = false;
  shown = false;
  // Parked where the next opening starts.
  windowTransform->fSetAuto(startPosition.auto_x, startPosition.auto_y);
  fOnClosed();
  fFire(WCB_CLOSED);
  if (unloadPending) fUnload(false);
  return 0;
}

}  // namespace ZAN
