/*
 * Runs a slider of two end buttons and a thumb on a line in any direction. The line gives the
 * direction, fSetRange turns direction, margin and range into stepVector and marginVector, and
 * fSetValue places the thumb from them, so a change early in that chain has to rerun the rest.
 * Input comes in through fUpdate, which polls, or through the mouse and key handlers; both work on
 * the same part states, dragging flag and event record.
 */
#include "engine/gui/gui_base_slider.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "engine/SERVICE/game.h"
#include "engine/gui/gui_input.h"
#include "engine/render/renderer.h"

namespace ZAN {

namespace {

// A point of that space carried to the screen.
ZS_VECTOR2 fToScreen(const ZS_VECTOR2& point, ZS_TRANSFORM3* space) {
  ZS_TRANSFORM3 carrier;
  carrier.fSetPosition(point.x, point.y, 0.0f);
  carrier.parent = space;
  return carrier.fGetWorld().fGetPositionXY();
}

}  // namespace

ZC_BASESLIDER::ZC_BASESLIDER(int id, float rawMargin, float scale) : ZC_GUI_OBJECT(id), scale(scale) {
  type = GT_SLIDER;
  // The parts must exist before fSetLine places them, and the margin must be set before it works
  // out the travel.
  fMakeParts(15.0f);
  fSetMargin(static_cast<int>(rawMargin));
  fSetLine(-50.0f, 0.0f, 50.0f, 0.0f);
}

ZC_BASESLIDER::ZC_BASESLIDER(const ZS_SLIDER_DESCRIPTION& d)
    : ZC_GUI_OBJECT(d.id), min(d.min), max(d.max), step(d.step), value(d.value), gateStart(d.start),
      gateEnd(d.end), scale(d.scale) {
  type = GT_SLIDER;
  ZS_VECTOR2 a = d.start;
  ZS_VECTOR2 b = d.end;
  fFitLine(a, b, d.rawMargin);
  fMakeParts(d.hitRadius);
  fSetMargin(static_cast<int>(d.rawMargin));
  fSetLine(a.x, a.y, b.x, b.y);
}

ZC_BASESLIDER::~ZC_BASESLIDER() = default;

void ZC_BASESLIDER::fMakeParts(float radius) {
  for (size_t i = 0; i < parts.size(); ++i) {
    parts[i] = std::make_unique<ZS_TRANSFORM3>();
    parts[i]->parent = transform.get();
    hitAreas[i] = std::make_unique<ZS_HIT_AREA>(ZS_HIT_AREA::SHAPE_CIRCLE, parts[i].get(), radius, 0.0f);
  }
}

void ZC_BASESLIDER::fSetValue(float v) {
  value = v;
  if (value > max) value = max;
  if (value < min) value = min;
  // With margin 10 and 2 units of line per unit of value, value 15 in a range from 0 sits 10 + 30
  // = 40 from the start. The change call follows even when the value stays the same.
  parts[PART_THUMB]->fSetPositionXY(fPartPosition(PART_START) + marginVector + stepVector * (value - min));
  fFire(change.get());
}

void ZC_BASESLIDER::fSetLine(float ax, float ay, float bx, float by) {
  parts[PART_START]->fSetPosition(ax, ay, 0.0f);
  parts[PART_END]->fSetPosition(bx, by, 0.0f);
  const ZS_VECTOR2 along{bx - ax, by - ay};
  const float length = along.fLength();
  direction = length > 0.0f ? along / length : ZS_VECTOR2{1.0f, 0.0f};
  fSetBox();
  fSetRange(min, max);
}

void ZC_BASESLIDER::fSetBox() {
  const ZS_VECTOR2 a = fPartPosition(PART_START);
  const ZS_VECTOR2 b = fPartPosition(PART_END);
  const int r = static_cast<int>(fGetHitRadius());
  boxMin.x = static_cast<int>(std::min(a.x, b.x)) - r;
  boxMin.y = static_cast<int>(std::min(a.y, b.y)) - r;
  boxMax.x = static_cast<int>(std::max(a.x, b.x)) + r;
  boxMax.y = static_cast<int>(std::max(a.y, b.y)) + r;
}

void ZC_BASESLIDER::fSetRange(float newMin, float newMax) {
  min = newMin;
  max = newMax;
  // No travel (an empty range, or a line no longer than both margins)
  // leaves the thumb at the start of the travel.
  const float travel = (fPartPosition(PART_END) - fPartPosition(PART_START)).fLength() - 2.0f * margin;
  const float span = std::fabs(max - min);
  // A line of 100 with margin 10 has 80 of travel; a range of 0 to 40 makes that 2 per unit.
  const float k = span > 0.0f && travel > 0.0f ? travel / span : 0.0f;
  stepVector = direction * k;
  marginVector = direction * margin;
  fSetValue(value);
}

void ZC_BASESLIDER::fFitLine(ZS_VECTOR2& a, ZS_VECTOR2& b, float length) {
  const ZS_VECTOR2 along = b - a;
  const float full = along.fLength();
  // Two equal points stay where they are.
  const ZS_VECTOR2 unit = full > 0.0f ? along / full : ZS_VECTOR2{};
  // From (0, 0) to (100, 0) with length 20 the ends become (10, 0) and (90, 0); the slider moves
  // to (50, 0) and the ends return as (-40, 0) and (40, 0).
  a += unit * (length / 2.0f);
  b -= unit * (length / 2.0f);
  const ZS_VECTOR2 middle = (a + b) / 2.0f;
  transform->fSetPositionXY(middle);
  a -= middle;
  b -= middle;
}

// The thumb does not follow until fSetRange runs, directly or through fSetLine.
void ZC_BASESLIDER::fSetMargin(int raw) {
  rawMargin = static_cast<float>(raw);
  margin = rawMargin * scale;
}

void ZC_BASESLIDER::fSetHitRadius(float r) {
  for (auto& area : hitAreas) area->width = r;
  fSetBox();
  fSetRange(min, max);
}

float ZC_BASESLIDER::fGetLength() const {
  // Adds back what fFitLine took off: 80 + 20 = 100.
  return (fPartPosition(PART_END) - fPartPosition(PART_START)).fLength() + rawMargin;
}

void ZC_BASESLIDER::fResetStates() {
  states = {};
  dragging = false;
  type = GT_SLIDER;
}

void ZC_BASESLIDER::fDebugDraw() const {
  if (zcAPP_RENDERER == nullptr) return;
  static constexpr uint32_t kColours[3] = {0xff0000ffu, 0xffff0000u, 0xff00ff00u};
  const int r = static_cast<int>(fGetHitRadius());
  for (int part = 0; part < 3; ++part) {
    const ZS_VECTOR2 at = fPartPosition(part);
    const int x = static_cast<int>(at.x);
    const int y = static_cast<int>(at.y);
    // Whole radians, not degrees: the ninety dots wrap round the circle about fourteen times.
    for (int angle = 0; angle < 90; ++angle) {
      zcAPP_RENDERER->fDrawFilledSquare(x + static_cast<int>(r * std::cos(angle)), y + static_cast<int>(r * std::sin(angle)),
                                        kColours[part], static_cast<float>(states[part] + 1));
    }
  }
  constexpr uint32_t kBox = 0xffff0000u;
  zcAPP_RENDERER->fDrawLine(boxMin.x, boxMin.y, boxMax.x, boxMin.y, kBox);
  zcAPP_RENDERER->fDrawLine(boxMax.x, boxMin.y, boxMax.x, boxMax.y, kBox);
  zcAPP_RENDERER->fDrawLine(boxMax.x, boxMax.y, boxMin.x, boxMax.y, kBox);
  zcAPP_RENDERER->fDrawLine(boxMin.x, boxMax.y, boxMin.x, boxMin.y, kBox);
}

void ZC_BASESLIDER::fSetGatesInOwnSpace(ZS_VECTOR2 a, ZS_VECTOR2 b) {
  gateStart = a;
  gateEnd = b;
  gatesInOwnSpace = true;
}

bool ZC_BASESLIDER::fIsNearLine() const {
  ZS_TRANSFORM3* space = gatesInOwnSpace ? transform.get() : transform->parent;
  const ZS_VECTOR2 p = fToScreen(gateStart, space);
  const ZS_VECTOR2 q = fToScreen(gateEnd, space);
  const ZS_VECTOR2 m{fMouseX(), fMouseY()};
  const float focal = (p - q).fLength();
  // The mouse must lie in an ellipse with the gates as foci. For gates 100 apart it may stray 16
  // sideways at the middle but 2.5 beyond an end, and the zone grows with the line.
  return (p - m).fLength() + (q - m).fLength() - focal <= 0.05f * focal;
}

// Gives an angle above 0 and up to 2 pi. A line straight along +x falls to the second case and
// gives acos(-1) + pi = 2 pi; the clamp keeps rounding from making acos return NaN.
float ZC_BASESLIDER::fTheta() const {
  const float x = std::clamp(direction.x, -1.0f, 1.0f);
  if (fPartPosition(PART_END).y > fPartPosition(PART_START).y) return std::acos(x);
  return std::acos(-x) + std::numbers::pi_v<float>;
}

bool ZC_BASESLIDER::fHit(int part) const { return hitAreas[part]->fHitTest(fMouseX(), fMouseY()); }

void ZC_BASESLIDER::fHover(int part) {
  const bool hit = fHit(part);
  if (states[part] == STATE_IDLE && hit) {
    record.event = GE_ENTER;
    states[part] = STATE_HOVERED;
  } else if (states[part] == STATE_HOVERED && !hit) {
    record.event = GE_LEAVE;
    states[part] = STATE_IDLE;
    dragging = false;
  }
}

void ZC_BASESLIDER::fReleaseButton(int part) {
  // A release off the button takes no step; the state still becomes hovered, and a later hit test
  // reports the leave.
  if (fHit(part)) {
    fStep(part == PART_START ? -1 : 1);
    record.event = GE_CHANGE;
  }
  dragging = false;
  states[part] = STATE_HOVERED;
}

void ZC_BASESLIDER::fReleaseThumb() {
  dragging = false;
  states[PART_THUMB] = STATE_HOVERED;
  // The drag leaves the thumb under the mouse; this moves it to the place of its value and makes
  // the change call that fDrag does not.
  fSetValue(value);
  record.event = GE_CHANGE;
}

void ZC_BASESLIDER::fDrag() {
  const ZS_VECTOR2 start = fPartPosition(PART_START);
  const ZS_VECTOR2 h = ZS_VECTOR2{fMouseX(), fMouseY()} - parts[PART_START]->fGetWorld().fGetPositionXY();
  const float p = std::max(h.x * direction.x + h.y * direction.y, 0.0f);
  ZS_TRANSFORM3& thumb = *parts[PART_THUMB];
  thumb.fSetPositionXY(start + direction * p);
  const float stepLength = stepVector.fLength();
  if (stepLength > 0.0f) {
    // With margin 10, 2 per unit and a range from 0, p = 57 gives floor(23.5) = 23, and step 5
    // cuts it to 20. Multiples count from 0, not from min.
    const float s = std::floor((p - margin) / stepLength + min);
    const float grid = std::trunc(step);
    value = grid >= 1.0f ? s - std::fmod(s, grid) : s;
    // Lets a maximum off the grid be reached: for 0 to 42 in steps of 5, 40 is above 37 and
    // becomes 42.
    if (value > max - step) {
      value = max;
      thumb.fSetPositionXY(fPartPosition(PART_END) - marginVector);
    }
  }
  if (stepLength == 0.0f || value < min + step) {
    value = min;
    thumb.fSetPositionXY(start + marginVector);
  }
  // std::clamp needs its bounds in order, which a reversed range would break.
  value = std::clamp(value, std::min(min, max), std::max(min, max));
}

ZS_GUI_EVENT_RECORD* ZC_BASESLIDER::fUpdate() {
  record.event = 0;
  // Away from the line this changes no state, so a held part stays held until the mouse returns.
  if (!fIsNearLine()) return nullptr;
  for (int part = PART_START; part <= PART_THUMB; ++part) {
    int& state = states[part];
    if (state == STATE_HOVERED) {
      if (!fHit(part)) {
        record.event = GE_LEAVE;
        state = STATE_IDLE;
        dragging = false;
      } else if (fGuiKeyWentDown(GUI_PRIMARY_KEY)) {
        record.event = GE_PRESS;
        state = STATE_PRESSED;
        dragging = true;
        return &record;
      }
    } else if (state == STATE_PRESSED) {
      if (part == PART_THUMB) {
        if (dragging && fIsNearLine()) {
          fDrag();
          record.event = GE_CHANGE;
        }
        if (fGuiKeyWentUp(GUI_PRIMARY_KEY)) fReleaseThumb();
      } else if (fGuiKeyWentUp(GUI_PRIMARY_KEY)) {
        fReleaseButton(part);
      } else {
        record.event = 0;
      }
      // A held part keeps the update walk to itself.
      return &record;
    } else if (fHit(part)) {
      // Where circles overlap, the thumb may enter regardless, the end button yields to the thumb
      // and the start button to both.
      const bool othersIdle = part == PART_THUMB || (states[PART_THUMB] == STATE_IDLE &&
                                                     (part == PART_END || states[PART_END] == STATE_IDLE));
      if (othersIdle) {
        record.event = GE_ENTER;
        state = STATE_HOVERED;
      }
    }
  }
  return fReport();
}

ZS_GUI_EVENT_RECORD* ZC_BASESLIDER::fOnMouseMove() {
  record.event = 0;
  active = fIsNearLine();
  if (active) {
    // Stops at the first event, since the record carries one: going from one part straight to
    // another takes two calls.
    for (int part = PART_START; part <= PART_THUMB && record.event == 0; ++part) fHover(part);
    if (record.event != 0) return &record;
    if (states[PART_THUMB] == STATE_PRESSED && dragging) {
      fDrag();
      record.event = GE_CHANGE;
      return &record;
    }
  } else if (states[PART_THUMB] == STATE_PRESSED) {
    // Leaving the line ends the drag where the thumb stands.
    fReleaseThumb();
    return &record;
  }
  return nullptr;
}

ZS_GUI_EVENT_RECORD* ZC_BASESLIDER::fOnKeyDown() {
  record.event = 0;
  // active dates from the last mouse move, so moves must be delivered before keys.
  if (active && fGuiKeyWentDown(GUI_PRIMARY_KEY)) {
    for (int& state : states) {
      if (state != STATE_HOVERED) continue;
      state = STATE_PRESSED;
      record.event = GE_PRESS;
      dragging = true;
      break;
    }
  }
  fFireScript(ZE_GUI_SCRIPT::PRESS);
  return fReport();
}

ZS_GUI_EVENT_RECORD* ZC_BASESLIDER::fOnKeyUp() {
  record.event = 0;
  if (fGuiKeyWentUp(GUI_PRIMARY_KEY)) {
    for (int part = PART_START; part <= PART_THUMB; ++part) {
      if (states[part] != STATE_PRESSED) continue;
      if (part == PART_THUMB) {
        fSetValue(value);
      } else {
        // Unlike fReleaseButton, this steps without testing whether the mouse is still on the
        // button.
        fStep(part == PART_START ? -1 : 1);
      }
      states[part] = STATE_HOVERED;
      dragging = false;
      record.event = GE_CHANGE;
      break;
    }
  }
  fFireScript(ZE_GUI_SCRIPT::CLICK);
  return fReport();
}

}  // namespace ZAN
