#pragma once

#include <string>

#include "engine/gui/gui_object.h"
#include "engine/gui/gui_strip.h"

namespace ZAN {

struct ZS_ATLAS_FRAME;

// The button of every window: five frames (normal, hover, pressed, latched,
// disabled) driven by pointer moves and the primary mouse button. A release
// over the pressed button reports GE_CLICK; leaving it first cancels.
// Latched and disabled take no input at all.
class ZC_GUI_BUTTON5 : public ZC_GUI_OBJECT {
 public:
  static constexpr int NORMAL = 0;
  static constexpr int HOVER = 1;
  static constexpr int PRESSED = 2;
  static constexpr int LATCHED = 3;
  static constexpr int DISABLED = 4;

  explicit ZC_GUI_BUTTON5(int id) : ZC_GUI_BUTTON5(id, std::string()) {}
  ZC_GUI_BUTTON5(int id, const std::string& textureName);
  // Built at once on that texture.
  ZC_GUI_BUTTON5(int id, ZS_TEXTURE* texture);

  // The look and the state only; the enabled flag is separate.
  void fEnable() { fSetState(NORMAL); }
  void fDisable() { fSetState(DISABLED); }
  void fSetLatched() { fSetState(LATCHED); }
  void fSetAtlasFrame(const ZS_ATLAS_FRAME* frame);
  int fGetState() const { return state; }
  bool fIsPressed() const { return pressed; }

  ZS_GUI_EVENT_RECORD* fOnKeyUp() override;
  ZS_GUI_EVENT_RECORD* fOnKeyDown() override;
  ZS_GUI_EVENT_RECORD* fOnMouseMove() override;
  void fDraw() override { picture.fDraw(); }
  float fGetWidth() const override { return picture.fGetWidth(); }
  float fGetHeight() const override { return picture.fGetHeight(); }
  void fLoadResources() override { picture.fLoad(transform.get(), state); }
  void fReleaseResources() override { picture.fRelease(); }

  const ZC_GUI_STRIP& fGetPicture() const { return picture; }

 private:
  void fSetState(int newState);

  bool pressed = false;
  int state = NORMAL;
  ZC_GUI_STRIP picture;
};

// A two-frame button (up, down) that polls the primary mouse button in the
// per-frame update instead of answering input events. Sliding the pointer
// off while it is held completes the click.
class ZC_GUI_BUTTON2 : public ZC_GUI_OBJECT {
 public:
  static constexpr int UP = 0;
  static constexpr int DOWN = 2;

  ZC_GUI_BUTTON2(int id, const std::string& textureName);
  ZC_GUI_BUTTON2(int id, ZS_TEXTURE* texture);

  int fGetState() const { return state; }

  ZS_GUI_EVENT_RECORD* fUpdate() override;
  void fDraw() override { picture.fDraw(); }
  float fGetWidth() const override { return picture.fGetWidth(); }
  float fGetHeight() const override { return picture.fGetHeight(); }
  void fLoadResources() override { picture.fLoad(transform.get(), 0); }
  void fReleaseResources() override { picture.fRelease(); }

  const ZC_GUI_STRIP& fGetPicture() const { return picture; }

 private:
  int state = UP;
  ZC_GUI_STRIP picture;
};

}  // namespace ZAN
