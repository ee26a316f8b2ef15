/*
 * Two clickable widgets that draw frames from a strip and answer through the record they embed. In
 * the five-frame button the handlers pass one state along: a move sets HOVER, key down accepts
 * only HOVER and sets PRESSED, key up accepts only PRESSED. The two-frame button does the whole
 * cycle in its update. Each handler clears the event code first, so an old code is not reported
 * again.
 */
#include "engine/gui/gui_buttons.h"

#include "engine/gui/gui_input.h"

namespace ZAN {

ZC_GUI_BUTTON5::ZC_GUI_BUTTON5(int id, const std::string& textureName)
    : ZC_GUI_OBJECT(id), picture(textureName, 5, false) {
  type = GT_BUTTON;
}

ZC_GUI_BUTTON5::ZC_GUI_BUTTON5(int id, ZS_TEXTURE* texture) : ZC_GUI_BUTTON5(id) {
  picture.fBuild(texture, transform.get(), state);
}

void ZC_GUI_BUTTON5::fSetState(int newState) {
  state = newState;
  picture.fShowFrame(state);
}

void ZC_GUI_BUTTON5::fSetAtlasFrame(const ZS_ATLAS_FRAME* frame) {
  if (ZC_QUAD_SPRITE* sprite = picture.fGetSprite()) sprite->fSetAtlasFrame(frame, transform.get());
}

ZS_GUI_EVENT_RECORD* ZC_GUI_BUTTON5::fOnMouseMove() {
  record.event = 0;
  const bool over = picture.fHit(fMouseX(), fMouseY());
  // LATCHED and DISABLED match neither branch, so a move only shows their frame again.
  if (over && state == NORMAL) {
    state = HOVER;
    fFireScript(ZE_GUI_SCRIPT::ENTER);
    record.event = GE_ENTER;
    active = true;
  } else if (!over && (state == HOVER || state == PRESSED)) {
    // Sliding off and back while holding ends in HOVER, not PRESSED, so the release then gives no
    // click.
    state = NORMAL;
    pressed = false;
    fFireScript(ZE_GUI_SCRIPT::LEAVE);
    record.event = GE_LEAVE;
    active = false;
  }
  picture.fShowFrame(state);
  return fReport();
}

ZS_GUI_EVENT_RECORD* ZC_GUI_BUTTON5::fOnKeyDown() {
  record.event = 0;
  if (active && state == HOVER && fGuiKeyWentDown(GUI_PRIMARY_KEY)) {
    pressed = true;
    state = PRESSED;
    fFireScript(ZE_GUI_SCRIPT::PRESS);
    record.event = GE_PRESS;
  }
  picture.fShowFrame(state);
  return fReport();
}

ZS_GUI_EVENT_RECORD* ZC_GUI_BUTTON5::fOnKeyUp() {
  record.event = 0;
  if (active && state == PRESSED && pressed && fGuiKeyWentUp(GUI_PRIMARY_KEY)) {
    pressed = false;
    // The frame shows normal until the next pointer move or key event, even
    // when the pointer is still over the button.
    fSetState(NORMAL);
    // Key down needs HOVER, so a second click works without moving the pointer in between.
    if (picture.fHit(fMouseX(), fMouseY())) state = HOVER;
    fFireScript(ZE_GUI_SCRIPT::CLICK);
    record.event = GE_CLICK;
  }
  return fReport();
}

ZC_GUI_BUTTON2::ZC_GUI_BUTTON2(int id, const std::string& textureName)
    : ZC_GUI_OBJECT(id), picture(textureName, 2, true) {
  type = GT_BUTTON;
}

ZC_GUI_BUTTON2::ZC_GUI_BUTTON2(int id, ZS_TEXTURE* texture) : ZC_GUI_BUTTON2(id, std::string()) {
  picture.fBuild(texture, transform.get(), 0);
}

ZS_GUI_EVENT_RECORD* ZC_GUI_BUTTON2::fUpdate() {
  record.event = 0;
  const bool over = picture.fHit(fMouseX(), fMouseY());
  if (state == UP && over && fGuiKeyWentDown(GUI_PRIMARY_KEY)) {
    state = DOWN;
    fFireScript(ZE_GUI_SCRIPT::PRESS);
    // The state values are not frame numbers here: DOWN is 2, but its picture is frame 1.
    picture.fShowFrame(1);
    record.event = GE_PRESS;
  } else if (state == DOWN && (!over || fGuiKeyWentUp(GUI_PRIMARY_KEY))) {
    state = UP;
    fFireScript(ZE_GUI_SCRIPT::CLICK);
    picture.fShowFrame(0);
    record.event = GE_CLICK;
  }
  return fReport();
}

}  // namespace ZAN
