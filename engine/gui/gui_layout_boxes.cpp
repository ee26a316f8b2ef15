/*
 * Places the children of a box in a row or a column and places them again after every change. The
 * lists of spaces and codes run parallel to the base's child list, so one index must mean the same
 * child in all three. Inserting with a code and a space leaves both in the arriving fields, and
 * fOnChildAdded moves them into the lists. The used sizes are sums of the children's bounds, and
 * the gaps are worked out from them.
 */
#include "engine/gui/gui_layout_boxes.h"

#include <algorithm>
#include <cmath>

namespace ZAN {

ZC_GUI_LAYOUT::ZC_GUI_LAYOUT(int id, float width, float height, bool evenly, int alignment)
    : ZC_GUI_OBJECT(id), width(width), height(height), alignment(alignment), evenly(evenly) {}

// The angle is in radians. A child of 100 by 20 gives (100, 20) unturned and (20, 100) after a
// quarter turn.
ZS_VECTOR2 ZC_GUI_LAYOUT::fBounds(const ZC_GUI_OBJECT& child) {
  const float turn = child.fGetTransform()->rotation.z;
  const float w = child.fGetWidth();
  const float h = child.fGetHeight();
  return {w * std::cos(turn) + h * std::sin(turn), h * std::cos(turn) + w * std::sin(turn)};
}

void ZC_GUI_LAYOUT::fSetWidth(float w) {
  width = std::max(w, usedWidth);
  fArrange(evenly, alignment);
}

void ZC_GUI_LAYOUT::fSetHeight(float h) {
  height = std::max(h, usedHeight);
  fArrange(evenly, alignment);
}

bool ZC_GUI_LAYOUT::fInsertChild(ZC_GUI_OBJECT* child, int index, int code, float space) {
  if (child == nullptr) return false;
  const ZS_VECTOR2 bounds = fBounds(*child);
  // Compared with the whole box, not with the room left: a box 100 wide that holds a child of 80
  // still takes another of 80.
  if (bounds.x > width || bounds.y > height) return false;
  // Stored before the base call, because fOnChildAdded receives only an index.
  arrivingCode = code;
  arrivingSpace = space;
  ZC_GUI_OBJECT::fInsertChild(child, index);
  return true;
}

bool ZC_GUI_LAYOUT::fAddChild(ZC_GUI_OBJECT* child, int code, float space) {
  return fInsertChild(child, static_cast<int>(fGetChildren().size()), code, space);
}

void ZC_GUI_LAYOUT::fOnChildAdded(size_t index) {
  const ZS_VECTOR2 bounds = fBounds(*fGetChildren()[index]);
  spaces.insert(spaces.begin() + static_cast<std::ptrdiff_t>(index), arrivingSpace);
  codes.insert(codes.begin() + static_cast<std::ptrdiff_t>(index), arrivingCode);
  // Back to the defaults, or the next child to arrive through the base's operations would inherit
  // these values.
  arrivingCode = ARRIVING_CODE;
  arrivingSpace = 0.0f;
  usedWidth += bounds.x;
  usedHeight += bounds.y;
  fArrange(evenly, alignment);
}

void ZC_GUI_LAYOUT::fRemoveChild(ZC_GUI_OBJECT* child) {
  if (fIndexOfChild(child) >= 0) fRemove(child);
}

void ZC_GUI_LAYOUT::fOnChildRemoved(size_t index, const ZC_GUI_OBJECT& child) {
  const ZS_VECTOR2 bounds = fBounds(child);
  spaces.erase(spaces.begin() + static_cast<std::ptrdiff_t>(index));
  codes.erase(codes.begin() + static_cast<std::ptrdiff_t>(index));
  usedWidth -= bounds.x;
  usedHeight -= bounds.y;
  fArrange(evenly, alignment);
}

void ZC_GUI_LAYOUT::fRemoveChildAt(int index) {
  if (index >= 0 && static_cast<size_t>(index) < fGetChildren().size()) {
    fRemoveChild(fGetChildren()[static_cast<size_t>(index)].get());
  }
}

int ZC_GUI_LAYOUT::fIndexOfChild(const ZC_GUI_OBJECT* child) const {
  const auto& children = fGetChildren();
  for (size_t i = 0; i < children.size(); ++i) {
    if (children[i].get() == child) return static_cast<int>(i);
  }
  return -1;
}

void ZC_GUI_HBOX_LAYOUT::fArrange(bool spaceEvenly, int boxAlignment) {
  const auto& children = fGetChildren();
  if (children.empty()) return;
  const float sign = boxAlignment % 3 == 2 ? -1.0f : 1.0f;
  // Two children of 20 in a width of 100 leave 60 for three gaps of 20, which puts their centres
  // at -20 and 20. In an overfull box the gap is 0, not negative.
  const float gap = std::max((width - usedWidth) / static_cast<float>(children.size() + 1), 0.0f);
  float cursor = -width / 2.0f;
  for (size_t i = 0; i < children.size(); ++i) {
    ZC_GUI_OBJECT& child = *children[i];
    if (!child.fIsVisible()) continue;
    const ZS_VECTOR2 bounds = fBounds(child);
    const float x = cursor + (spaceEvenly ? gap : spaces[i]) + bounds.x / 2.0f;
    // Row 0 puts the child against the top edge, row 2 against the bottom: in a height of 60, a
    // child of 20 gets y -20 or 20, and 0 in the middle row.
    const int row = codes[i] / 3;
    const float y = row == 0 ? bounds.y / 2.0f - height / 2.0f : row == 2 ? height / 2.0f - bounds.y / 2.0f : 0.0f;
    // Only the stored position is mirrored; the cursor keeps running from the left, so the spacing
    // is the same in both directions.
    child.fSetPosition(sign * x, y, 0.0f);
    cursor = x + bounds.x / 2.0f;
  }
}

void ZC_GUI_VBOX_LAYOUT::fArrange(bool spaceEvenly, int boxAlignment) {
  const auto& children = fGetChildren();
  const float sign = boxAlignment / 3 == 2 ? -1.0f : 1.0f;
  const float gap = std::max((height - usedHeight) / static_cast<float>(children.size() + 1), 0.0f);
  float cursor = -height / 2.0f;
  for (size_t i = 0; i < children.size(); ++i) {
    ZC_GUI_OBJECT& child = *children[i];
    if (!child.fIsVisible()) continue;
    const ZS_VECTOR2 bounds = fBounds(child);
    const int column = codes[i] % 3;
    const float x =
        column == 0 ? bounds.x / 2.0f - width / 2.0f : column == 2 ? width / 2.0f - bounds.x / 2.0f : 0.0f;
    // With spaces of 5 and children 20 high in a height of 100, y becomes -35 and then -10; a box
    // aligned to the bottom stores 35 and 10.
    const float y = cursor + (spaceEvenly ? gap : spaces[i]) + bounds.y / 2.0f;
    child.fSetPosition(x, sign * y, 0.0f);
    cursor = y + bounds.y / 2.0f;
  }
}

}  // namespace ZAN
