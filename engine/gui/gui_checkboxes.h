#pragma once

#include <memory>
#include <string>

#include "engine/SERVICE/callback.h"
#include "engine/gui/gui_object.h"
#include "engine/gui/gui_strip.h"
#include "engine/objects/base_list.h"

namespace ZAN {

// What windows read and set of an on/off widget.
class ZC_GUI_CHECKBOX_INTERFACE : public ZC_GUI_OBJECT {
 public:
  using ZC_GUI_OBJECT::ZC_GUI_OBJECT;
  virtual bool fIsChecked() const = 0;
  // Immediate skips an animation where the widget has one.
  virtual void fSetChecked(bool on, bool immediate) = 0;
};

// A box from a five-frame strip (box, under the pointer, pressed, the tick,
// unused); while checked the tick is drawn over the box. Any key acts like
// the mouse button: a press over the box and its release, wherever the
// pointer then is, flip it and report GE_CLICK.
class ZC_GUI_CHECKBOX5 : public ZC_GUI_CHECKBOX_INTERFACE {
 public:
  static constexpr int UNCHECKED = 0;
  static constexpr int HOVER = 1;
  static constexpr int PRESSED = 2;
  static constexpr int CHECKED = 3;

  ZC_GUI_CHECKBOX5(int id, const std::string& textureName);
  // Built at once on that texture (the renderer's default without one).
  ZC_GUI_CHECKBOX5(int id, ZS_TEXTURE* texture);
  explicit ZC_GUI_CHECKBOX5(int id);

  bool fIsChecked() const override { return state == CHECKED; }
  void fSetChecked(bool on, bool immediate) override;
  int fGetState() const { return state; }
  bool fIsPressed() const { return pressed; }

  ZS_GUI_EVENT_RECORD* fOnKeyUp() override;
  ZS_GUI_EVENT_RECORD* fOnKeyDown() override;
  ZS_GUI_EVENT_RECORD* fOnMouseMove() override;
  void fDraw() override;
  void fSetSize(int width, int height) override;
  float fGetWidth() const override { return picture.fGetWidth(); }
  float fGetHeight() const override { return picture.fGetHeight(); }
  void fLoadResources() override { picture.fLoad(transform.get(), state); }
  void fReleaseResources() override { picture.fRelease(); }

  const ZC_GUI_STRIP& fGetPicture() const { return picture; }

 private:
  bool hoveredWhileChecked = false;
  bool pressed = false;
  int state = UNCHECKED;
  ZC_GUI_STRIP picture;
};

// A switch: a track with a knob that slides in 0.3 s to the left end when
// on and to the right end when off. A press of any key over the track flips
// it and reports GE_CLICK; while the knob slides, changes are refused (the
// press still reports). Checked from construction.
class ZC_GUI_CHECKBOX_IOS : public ZC_GUI_CHECKBOX_INTERFACE {
 public:
  static constexpr float SLIDE_SECONDS = 0.3f;

  ZC_GUI_CHECKBOX_IOS(int id, const std::string& trackName, const std::string& knobName);
  explicit ZC_GUI_CHECKBOX_IOS(int id) : ZC_GUI_CHECKBOX_IOS(id, std::string(), std::string()) {}
  // Built at once on these textures.
  ZC_GUI_CHECKBOX_IOS(int id, ZS_TEXTURE* track, ZS_TEXTURE* knob);
  // Deletes a slide still running.
  ~ZC_GUI_CHECKBOX_IOS() override;

  bool fIsChecked() const override { return checked; }
  // Nothing before the sprites exist, while sliding, or without a change.
  void fSetChecked(bool on, bool immediate) override;
  bool fIsIdle() const { return idle; }
  const ZS_TRANSFORM3* fGetKnobTransform() const { return knobTransform.get(); }

  // Advances the slide.
  ZS_GUI_EVENT_RECORD* fUpdate() override;
  ZS_GUI_EVENT_RECORD* fOnKeyDown() override;
  void fDraw() override;
  float fGetWidth() const override { return track.fGetWidth(); }
  float fGetHeight() const override { return track.fGetHeight(); }
  void fLoadResources() override;
  void fReleaseResources() override;

 private:
  static int fOnSlideEnd(void* widget);
  // The knob's two rest places, the knob at the one for on.
  void fPlaceKnob();

  bool idle = true;
  bool checked = true;
  int knobOnX = 0;
  int knobOffX = 0;
  // The track's hit area is the switch's.
  ZC_GUI_STRIP track;
  ZC_GUI_STRIP knob;
  std::unique_ptr<ZS_TRANSFORM3> knobTransform;
  ZC_BASE_LIST animators;
  ZS_CALLBACK slideEnd;
};

}  // namespace ZAN
