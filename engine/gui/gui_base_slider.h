#pragma once

#include <array>
#include <memory>

#include "engine/SERVICE/callback.h"
#include "engine/gui/gui_object.h"
#include "engine/gui/hit_area.h"
#include "engine/math/vector.h"

namespace ZAN {

// Where a slider lies: its ends in the parent's space, the free pixels kept
// at each end, the hit radius of its parts, the scale of the margin and
// the value range.
struct ZS_SLIDER_DESCRIPTION {
  int id = 0;
  ZS_VECTOR2 start;
  ZS_VECTOR2 end;
  float rawMargin = 0.0f;
  float hitRadius = 20.0f;
  float scale = 1.5f;
  float min = 0.0f;
  float max = 100.0f;
  float step = 5.0f;
  float value = 0.0f;
};

// A value along a straight line of any direction: a start button that
// steps it down, an end button that steps it up and a thumb dragged along
// the line in whole steps. The thumb travels from start + margin (min) to
// end - margin (max). The pointer counts only inside the ellipse whose foci
// are the two gate points.
class ZC_BASESLIDER : public ZC_GUI_OBJECT {
 public:
  enum { PART_START = 0, PART_END = 1, PART_THUMB = 2 };
  enum { STATE_IDLE = 0, STATE_HOVERED = 1, STATE_PRESSED = 2 };

  // The line from (-50, 0) to (50, 0); both gate points at the origin.
  ZC_BASESLIDER(int id, float rawMargin, float scale);
  // The ends moved inwards by half the raw margin each, the slider placed
  // between them; the gate points are the given ends.
  explicit ZC_BASESLIDER(const ZS_SLIDER_DESCRIPTION& d);
  ~ZC_BASESLIDER() override;

  // Clamped (max first, so min wins an inverted range); places the thumb and
  // fires the change record every time.
  virtual void fSetValue(float v);
  // A line of no length keeps the direction (1, 0).
  void fSetLine(float ax, float ay, float bx, float by);
  void fSetRange(float newMin, float newMax);
  void fSetMargin(int raw);
  void fStep(int n) { fSetValue(value + static_cast<float>(n) * step); }
  void fSetHitRadius(float r);
  float fGetHitRadius() const { return hitAreas[PART_START]->width; }
  float fGetValue() const { return value; }
  float fGetRawMargin() const { return rawMargin; }
  // The distance between the ends the description gave.
  float fGetLength() const;
  void fResetStates();
  void fDebugDraw() const;
  bool fIsNearLine() const;
  int fGetState(int part) const { return states[part]; }
  const ZS_TRANSFORM3& fGetPartTransform(int part) const { return *parts[part]; }
  // The slider owns the record.
  void fSetChangeCallback(ZS_CALLBACK* callback) { change.reset(callback); }
  const ZS_CALLBACK* fGetChangeCallback() const { return change.get(); }

  ZS_GUI_EVENT_RECORD* fUpdate() override;
  ZS_GUI_EVENT_RECORD* fOnKeyUp() override;
  ZS_GUI_EVENT_RECORD* fOnKeyDown() override;
  ZS_GUI_EVENT_RECORD* fOnMouseMove() override;

  // Moves both points towards each other by length / 2, puts the slider at
  // their middle and makes them relative to it.
  void fFitLine(ZS_VECTOR2& a, ZS_VECTOR2& b, float length);

 protected:
  ZS_VECTOR2 fPartPosition(int part) const { return parts[part]->fGetPositionXY(); }
  ZS_TRANSFORM3* fPart(int part) const { return parts[part].get(); }
  // The line's angle from the x axis towards the y axis, in (0, 2 pi].
  float fTheta() const;
  // Gate points lie in the slider's own space instead of its parent's.
  void fSetGatesInOwnSpace(ZS_VECTOR2 a, ZS_VECTOR2 b);

  float margin = 0.0f;
  float min = 0.0f;
  float max = 100.0f;
  float step = 1.0f;
  float value = 0.0f;
  ZS_VECTOR2 gateStart;
  ZS_VECTOR2 gateEnd;
  float rawMargin = 0.0f;
  ZS_VECTOR2 direction{1.0f, 0.0f};
  ZS_VECTOR2 marginVector;
  float scale = 1.0f;

 private:
  void fMakeParts(float radius);
  void fSetBox();
  bool fHit(int part) const;
  void fHover(int part);
  // A pressed button let go: one step when the pointer is still on it.
  void fReleaseButton(int part);
  void fReleaseThumb();
  void fDrag();

  std::array<int, 3> states{};
  bool dragging = false;
  bool gatesInOwnSpace = false;
  ZS_POINT boxMin;
  ZS_POINT boxMax;
  ZS_VECTOR2 stepVector;
  std::array<std::unique_ptr<ZS_TRANSFORM3>, 3> parts;
  std::array<std::unique_ptr<ZS_HIT_AREA>, 3> hitAreas;
  std::unique_ptr<ZS_CALLBACK> change;
};

}  // namespace ZAN
