/*
 * Two on/off widgets. The box keeps its mark in the state itself and flips in two steps, a key
 * down that sets the pressed flag and a key up that uses it. The switch flips on key down alone
 * and hands the knob to a mover that the per-frame update advances; the idle flag blocks further
 * changes until the mover's finish callback sets it again.
 */
#include "engine/gui/gui_checkboxes.h"

#include "engine/bots/bot_movers.h"
#include "engine/gui/gui_input.h"
#include "engine/gui/gui_textures.h"

namespace ZAN {

ZC_GUI_CHECKBOX5::ZC_GUI_CHECKBOX5(int id, const std::string& textureName)
    : ZC_GUI_CHECKBOX_INTERFACE(id), picture(textureName, 5, false) {
  type = GT_CHECKBOX;
}

ZC_GUI_CHECKBOX5::ZC_GUI_CHECKBOX5(int id, ZS_TEXTURE* texture) : ZC_GUI_CHECKBOX5(id, std::string()) {
  picture.fBuild(texture, transform.get(), state);
}

ZC_GUI_CHECKBOX5::ZC_GUI_CHECKBOX5(int id) : ZC_GUI_CHECKBOX5(id, fGuiDefaultTexture()) {}

void ZC_GUI_CHECKBOX5::fSetChecked(bool on, bool) {
  state = on ? CHECKED : UNCHECKED;
  picture.fShowFrame(state);
}

ZS_GUI_EVENT_RECORD* ZC_GUI_CHECKBOX5::fOnMouseMove() {
  record.event = 0;
  if (picture.fHit(fMouseX(), fMouseY())) {
    // A checked box greets every move over it.
    if (state == CHECKED) hoveredWhileChecked = true;
    if (state == CHECKED || state == UNCHECKED) {
      if (state == UNCHECKED) state = HOVER;
      active = true;
      fFireScript(ZE_GUI_SCRIPT::ENTER);
      record.event = GE_ENTER;
    }
  } else if (state == CHECKED) {
    hoveredWhileChecked = false;
    // Leaving a checked box drops its press. A box in PRESSED matches no branch here, so it keeps
    // the press and still becomes checked on release.
    pressed = false;
  } else if (state == HOVER) {
    state = UNCHECKED;
    pressed = false;
    fFireScript(ZE_GUI_SCRIPT::LEAVE);
    record.event = GE_LEAVE;
    active = false;
  }
  picture.fShowFrame(state);
  return fReport();
}

ZS_GUI_EVENT_RECORD* ZC_GUI_CHECKBOX5::fOnKeyDown() {
  record.event = 0;
  const bool overUnchecked = state == HOVER && active;
  if (overUnchecked || (state == CHECKED && hoveredWhileChecked)) {
    pressed = true;
    // A checked box stays CHECKED while held, so fIsChecked answers true until the release; only
    // the pressed flag marks the press.
    if (overUnchecked) state = PRESSED;
    fFireScript(ZE_GUI_SCRIPT::PRESS);
    record.event = GE_PRESS;
  }
  picture.fShowFrame(state);
  return fReport();
}

ZS_GUI_EVENT_RECORD* ZC_GUI_CHECKBOX5::fOnKeyUp() {
  record.event = 0;
  if (pressed && (state == CHECKED || state == PRESSED)) {
    pressed = false;
    // Unchecking goes to HOVER rather than UNCHECKED, so the next move off the box takes the HOVER
    // branch and reports GE_LEAVE.
    state = state == CHECKED ? HOVER : CHECKED;
    picture.fShowFrame(state);
    fFireScript(ZE_GUI_SCRIPT::CLICK);
    record.event = GE_CLICK;
  }
  return fReport();
}

void ZC_GUI_CHECKBOX5::fDraw() {
  if (state != CHECKED) {
    picture.fDraw();
    return;
  }
  // The box as the pointer finds it, then the tick over it.
  picture.fShowFrame(!hoveredWhileChecked ? UNCHECKED : pressed ? PRESSED : HOVER);
  picture.fDraw();
  picture.fShowFrame(CHECKED);
  picture.fDraw();
}

void ZC_GUI_CHECKBOX5::fSetSize(int width, int height) {
  picture.fResize(static_cast<float>(width), static_cast<float>(height));
}

ZC_GUI_CHECKBOX_IOS::ZC_GUI_CHECKBOX_IOS(int id, const std::string& trackName, const std::string& knobName)
    : ZC_GUI_CHECKBOX_INTERFACE(id),
      track(trackName, 1, false),
      knob(knobName, 1, false),
      knobTransform(std::make_unique<ZS_TRANSFORM3>()),
      slideEnd(&fOnSlideEnd, "", this) {
  type = GT_CHECKBOX_IOS;
  // Knob positions are offsets in the switch's own space, so the knob follows when the switch
  // moves.
  knobTransform->parent = transform.get();
}

ZC_GUI_CHECKBOX_IOS::ZC_GUI_CHECKBOX_IOS(int id, ZS_TEXTURE* trackTexture, ZS_TEXTURE* knobTexture)
    : ZC_GUI_CHECKBOX_IOS(id) {
  track.fBuild(trackTexture, transform.get(), 0);
  knob.fBuild(knobTexture, knobTransform.get(), 0);
  fPlaceKnob();
}

// Members die in reverse order, slideEnd before animators. Deleting the slides here ends them
// while both the callback and the knob's transform still exist.
ZC_GUI_CHECKBOX_IOS::~ZC_GUI_CHECKBOX_IOS() { animators.fDeleteAll(); }

int ZC_GUI_CHECKBOX_IOS::fOnSlideEnd(void* widget) {
  static_cast<ZC_GUI_CHECKBOX_IOS*>(widget)->idle = true;
  return 0;
}

void ZC_GUI_CHECKBOX_IOS::fPlaceKnob() {
  // Half the track less half the knob keeps the knob's edge on the track's edge. A track of 100
  // and a knob of 40 give 50 - 20 = 30, so on is -30 and off is 30; fractions are cut off.
  const int reach = static_cast<int>(track.fGetWidth() / 2.0f - knob.fGetWidth() / 2.0f);
  knobOnX = -reach;
  knobOffX = reach;
  // The end for on is right at the first build, since fSetChecked refuses changes until the track
  // is built and checked starts true.
  knobTransform->fSetPosition(static_cast<float>(knobOnX), 0.0f, 0.0f);
}

void ZC_GUI_CHECKBOX_IOS::fSetChecked(bool on, bool immediate) {
  if (on == checked || !idle || !track.fIsBuilt()) return;
  checked = on;
  const float x = static_cast<float>(on ? knobOnX : knobOffX);
  if (immediate) {
    knobTransform->fSetPosition(x, 0.0f, 0.0f);
    return;
  }
  idle = false;
  ZC_BASE* slide = fCreateBotMove(knobTransform.get(), SLIDE_SECONDS, 0.0f, x, 0.0f, 0.0f, 0.0f);
  // Without this callback idle would stay false and fSetChecked would refuse every later change.
  slide->fHandleMessage(MSG_SET_FINISH_CALLBACK, 0, 0, 0, &slideEnd);
  animators.fAdd(slide);
}

ZS_GUI_EVENT_RECORD* ZC_GUI_CHECKBOX_IOS::fUpdate() {
  animators.fUpdate();
  return nullptr;
}

ZS_GUI_EVENT_RECORD* ZC_GUI_CHECKBOX_IOS::fOnKeyDown() {
  record.event = 0;
  if (track.fHit(fMouseX(), fMouseY())) {
    fSetChecked(!checked, false);
    record.event = GE_CLICK;
  }
  return fReport();
}

void ZC_GUI_CHECKBOX_IOS::fDraw() {
  track.fDraw();
  knob.fDraw();
}

void ZC_GUI_CHECKBOX_IOS::fLoadResources() {
  // Read before fLoad, which may build the track and so change the answer.
  const bool first = !track.fIsBuilt();
  track.fLoad(transform.get(), 0);
  knob.fLoad(knobTransform.get(), 0);
  if (first) fPlaceKnob();
}

void ZC_GUI_CHECKBOX_IOS::fReleaseResources() {
  track.fRelease();
  knob.fRelease();
}

}  // namespace ZAN
