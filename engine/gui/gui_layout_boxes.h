#pragma once

#include <vector>

#include "engine/gui/gui_object.h"
#include "engine/math/vector.h"

namespace ZAN {

// A box of fixed size, centred on its position, that places its children
// in a row or a column: with equal gaps before, between and after them, or
// with a space of each child's own before it, and each child aligned across
// by a hot-spot code of its own. A child whose turned bounding box is larger
// than the box is refused. An invisible child takes no room but still
// counts in the used size. The box keeps in step with its children however
// they arrive or leave: one that comes through the widget base's operations
// is centred across with no space of its own, and is not tested for size.
class ZC_GUI_LAYOUT : public ZC_GUI_OBJECT {
 public:
  ZC_GUI_LAYOUT(int id, float width, float height, bool evenly, int alignment);

  using ZC_GUI_OBJECT::fAddChild;
  using ZC_GUI_OBJECT::fInsertChild;

  // At least the size the children use; then the children are placed again.
  void fSetWidth(float w);
  void fSetHeight(float h);
  // The box takes the child over, unless it does not fit (false: the
  // caller keeps it and nothing changes).
  bool fInsertChild(ZC_GUI_OBJECT* child, int index, int code, float space);
  bool fAddChild(ZC_GUI_OBJECT* child, int code, float space);
  // Deletes a direct child; its size, as it is now, leaves the used size.
  void fRemoveChild(ZC_GUI_OBJECT* child);
  void fRemoveChildAt(int index);
  int fIndexOfChild(const ZC_GUI_OBJECT* child) const;
  float fGetUsedWidth() const { return usedWidth; }
  float fGetUsedHeight() const { return usedHeight; }

  float fGetWidth() const override { return width; }
  float fGetHeight() const override { return height; }
  virtual void fArrange(bool evenly, int alignment) = 0;

 protected:
  // Width and height of the child's box turned by its z rotation (signed).
  static ZS_VECTOR2 fBounds(const ZC_GUI_OBJECT& child);
  // The child's space and code join the lists, its size the used size.
  void fOnChildAdded(size_t index) override;
  void fOnChildRemoved(size_t index, const ZC_GUI_OBJECT& child) override;

  float width;
  float height;
  std::vector<float> spaces;
  std::vector<int> codes;
  float usedWidth = 0.0f;
  float usedHeight = 0.0f;
  int alignment;
  bool evenly;

 private:
  // What the child being inserted brings; the base's operations bring these defaults.
  static constexpr int ARRIVING_CODE = 4;
  int arrivingCode = ARRIVING_CODE;
  float arrivingSpace = 0.0f;
};

// Left to right; a box aligned to the right column lays them from the right.
class ZC_GUI_HBOX_LAYOUT : public ZC_GUI_LAYOUT {
 public:
  using ZC_GUI_LAYOUT::ZC_GUI_LAYOUT;
  void fArrange(bool evenly, int alignment) override;
};

// Top to bottom; a box aligned to the bottom row lays them from the bottom.
class ZC_GUI_VBOX_LAYOUT : public ZC_GUI_LAYOUT {
 public:
  using ZC_GUI_LAYOUT::ZC_GUI_LAYOUT;
  void fArrange(bool evenly, int alignment) override;
};

}  // namespace ZAN
