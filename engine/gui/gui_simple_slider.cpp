/*
 * Converts between a value, a screen pixel and the runner's place on the track. Setting a value
 * and dragging both end in fMoveRunnerTo, which clamps the pixel, derives the value from it and
 * moves the runner. The widths this needs are known only after the first load, which then places
 * the value stored until that time.
 */
#include "engine/gui/gui_simple_slider.h"

namespace ZAN {

ZC_GUI_SIMPLE_SLIDER::ZC_GUI_SIMPLE_SLIDER(int id, const std::string& trackName, const std::string& runnerName)
    : ZC_GUI_OBJECT(id),
      track(trackName, 2, false),
      runner(runnerName, 1, false),
      trackTransform(std::make_unique<ZS_TRANSFORM3>()),
      runnerTransform(std::make_unique<ZS_TRANSFORM3>()) {
  trackTransform->parent = transform.get();
  runnerTransform->parent = trackTransform.get();
}

// The runner's centre at value 0: a track 200 wide centred on 400 with a runner 20 wide has a
// travel of 180 and starts at 310.
float ZC_GUI_SIMPLE_SLIDER::fTravelLeft() const { return trackTransform->fGetWorld().position.x - travel / 2.0f; }

void ZC_GUI_SIMPLE_SLIDER::fSetValue(float v) {
  value = v;
  // The value is rounded down to a pixel: with that start and travel, 0.333 gives 369.94, then
  // 369, and is stored as 59 / 180, about 0.328.
  if (track.fIsBuilt()) fMoveRunnerTo(static_cast<int>(travel * value + fTravelLeft()));
}

int ZC_GUI_SIMPLE_SLIDER::fMoveRunnerTo(int x) {
  const float left = fTravelLeft();
  const float right = left + travel;
  int t = static_cast<float>(x) > left ? x : static_cast<int>(left);
  if (!(right > static_cast<float>(t))) t = static_cast<int>(right);
  // A runner as wide as the track cannot move: it stays at 0.
  value = travel > 0.0f ? (static_cast<float>(t) - left) / travel : 0.0f;
  runnerTransform->fSetPosition(travel * value - travel / 2.0f, 0.0f, 0.0f);
  return t;
}

ZS_GUI_EVENT_RECORD* ZC_GUI_SIMPLE_SLIDER::fOnKeyDown() {
  if (!runner.fHit(fMouseX(), fMouseY())) return nullptr;
  grabbed = true;
  record.event = GE_PRESS;
  return &record;
}

ZS_GUI_EVENT_RECORD* ZC_GUI_SIMPLE_SLIDER::fOnMouseMove() {
  // Once grabbed, the runner follows the pointer even when the pointer is no longer over it.
  if (!grabbed) return nullptr;
  fMoveRunnerTo(static_cast<int>(fMouseX()));
  record.event = GE_DRAG;
  return &record;
}

ZS_GUI_EVENT_RECORD* ZC_GUI_SIMPLE_SLIDER::fOnKeyUp() {
  if (!grabbed) return nullptr;
  grabbed = false;
  record.event = GE_CLICK;
  return &record;
}

void ZC_GUI_SIMPLE_SLIDER::fDraw() {
  ZC_QUAD_SPRITE* trackSprite = track.fGetSprite();
  if (trackSprite == nullptr) return;
  // One sprite draws both halves, so its UVs and width must be set anew before each of the two
  // draws.
  trackSprite->fSetUvRect(0.0f, 0.0f, 0.5f, 1.0f);
  trackSprite->fSetWidth(trackWidth);
  trackSprite->fDrawWorld();
  // The full half, from the track's left edge to under the runner's centre;
  // the pivot stays where the whole width put it.
  const float trackLeft = trackTransform->fGetWorld().position.x - trackWidth / 2.0f;
  const float f = trackWidth > 0.0f ? (runnerTransform->fGetWorld().position.x - trackLeft) / trackWidth : 0.0f;
  trackSprite->fSetUvRect(0.5f, 0.0f, 0.5f + 0.5f * f, 1.0f);
  trackSprite->fSetWidth(trackWidth * f);
  trackSprite->fDrawWorld();
  runner.fDraw();
}

void ZC_GUI_SIMPLE_SLIDER::fLoadResources() {
  // Read before fLoad, which builds the strip; later loads keep the measured widths and the
  // runner's place.
  const bool first = !track.fIsBuilt();
  track.fLoad(trackTransform.get(), 0);
  runner.fLoad(runnerTransform.get(), 0);
  if (!first) return;
  trackWidth = track.fGetWidth();
  travel = trackWidth - runner.fGetWidth();
  fSetValue(value);
}

void ZC_GUI_SIMPLE_SLIDER::fReleaseResources() {
  track.fRelease();
  runner.fRelease();
}

}  // namespace ZAN
