/*
 * Checks containers that line their children up in a row or a column, by comparing child positions
 * with values worked out by hand. Positions are those of child centres, measured from the box's
 * centre, so a 300 x 200 box runs from -150 to 150 and from -100 to 100. A child enters with an
 * alignment code and a space of its own, and the box places its children anew whenever one arrives
 * or leaves or the size changes. A box takes ownership of the children it accepts, while a refused
 * one stays with the caller.
 */
#include "engine/gui/gui_layout_boxes.h"

#include <gtest/gtest.h>

#include <memory>
#include <vector>

#include "support/gui_fixture.h"

namespace ZAN::test {
namespace {

// A child of a given size.
class ZC_SIZED_WIDGET : public ZC_GUI_OBJECT {
 public:
  ZC_SIZED_WIDGET(int id, float w, float h) : ZC_GUI_OBJECT(id), w(w), h(h) {}
  float fGetWidth() const override { return w; }
  float fGetHeight() const override { return h; }

 private:
  float w;
  float h;
};

::testing::AssertionResult fIsAt(const ZC_GUI_OBJECT& widget, float x, float y) {
  const ZS_VECTOR3& at = widget.fGetTransform()->position;
  if (at.x == x && at.y == y) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "at " << at.x << " " << at.y << ", not " << x << " " << y;
}

// The code places the child across the box's direction: in a row 1 is top, 4 middle and 7 bottom,
// in a column 3 is left and 5 right. The space goes before the child and counts when the box does
// not space evenly.
struct CHILD {
  float w, h;
  int code;
  float space;
  bool visible = true;
};

struct BOX_CASE {
  const char* what;
  bool row;
  int alignment;
  bool evenly;
  std::vector<CHILD> children;
  std::vector<ZS_VECTOR2> places;  // of the children that were taken, in order
};

// Boxes of 300 x 200.
const BOX_CASE kBoxCases[] = {
    {"a row spaced evenly", true, 4, true, {{100, 20, 4, 0}, {100, 20, 4, 0}}, {{-66.6667f, 0}, {66.6667f, 0}}},
    {"a row aligned right is mirrored", true, 5, true, {{100, 20, 4, 0}, {100, 20, 4, 0}},
     {{66.6667f, 0}, {-66.6667f, 0}}},
    {"a row with spaces of its own, aligned top and bottom", true, 3, false, {{100, 20, 1, 10}, {50, 40, 7, 5}},
     {{-90, -90}, {-10, 80}}},
    {"a column spaced evenly", false, 4, true, {{20, 50, 4, 0}, {20, 50, 4, 0}},
     {{0, -41.6667f}, {0, 41.6667f}}},
    {"a column aligned bottom is mirrored, its children left and right", false, 7, true,
     {{20, 50, 3, 0}, {40, 50, 5, 0}}, {{-140, 41.6667f}, {130, -41.6667f}}},
    {"a child too wide is refused", true, 4, true, {{310, 20, 4, 0}, {100, 20, 4, 0}}, {{0, 0}}},
    {"an invisible child takes no room but counts", true, 4, true,
     {{100, 20, 4, 0, false}, {50, 20, 4, 0}}, {{0, 0}, {-75, 0}}},
};

// Even spacing shares the free room among one gap more than there are children: 300 - 200 leaves
// 100, three gaps of 33.33, and the first centre is -150 + 33.33 + 50 = -66.67. With their own
// spaces the centres are -150 + 10 + 50 = -90 and -150 + 110 + 5 + 25 = -10. An invisible child
// still counts when gaps are sized, (300 - 150) / 3 = 50, but is passed over in placing, so the
// next one is at -150 + 50 + 25 = -75.
TEST(GuiLayoutBoxes, PlaceTheirChildren) {
  for (const BOX_CASE& c : kBoxCases) {
    SCOPED_TRACE(c.what);
    std::unique_ptr<ZC_GUI_LAYOUT> box;
    if (c.row) {
      box = std::make_unique<ZC_GUI_HBOX_LAYOUT>(1, 300.0f, 200.0f, c.evenly, c.alignment);
    } else {
      box = std::make_unique<ZC_GUI_VBOX_LAYOUT>(1, 300.0f, 200.0f, c.evenly, c.alignment);
    }
    int id = 10;
    for (const CHILD& child : c.children) {
      auto widget = std::make_unique<ZC_SIZED_WIDGET>(id++, child.w, child.h);
      widget->fSetVisible(child.visible);
      // The pointer is let go only if the box took the child; a refused one is destroyed here.
      if (box->fAddChild(widget.get(), child.code, child.space)) widget.release();
    }
    const auto& children = box->fGetChildren();
    ASSERT_EQ(children.size(), c.places.size());
    for (size_t i = 0; i < children.size(); ++i) {
      // An invisible child's place is not checked; its entry just keeps the two lists in step.
      if (!children[i]->fIsVisible()) continue;
      EXPECT_NEAR(children[i]->fGetTransform()->position.x, c.places[i].x, 1e-3) << "child " << i;
      EXPECT_NEAR(children[i]->fGetTransform()->position.y, c.places[i].y, 1e-3) << "child " << i;
    }
  }
}

TEST(GuiLayoutBoxes, SizesKeepWhatTheChildrenUse) {
  ZC_GUI_HBOX_LAYOUT box(1, 300.0f, 200.0f, true, 4);
  auto* first = new ZC_SIZED_WIDGET(10, 100, 20);
  ASSERT_TRUE(box.fAddChild(first, 4, 0));
  ASSERT_TRUE(box.fInsertChild(new ZC_SIZED_WIDGET(11, 120, 20), 0, 4, 0));
  EXPECT_EQ(box.fIndexOfChild(first), 1);
  box.fSetWidth(100);
  // The width stops at 100 + 120, the room the children use, instead of the 100 asked for.
  EXPECT_FLOAT_EQ(box.fGetWidth(), 220);
  // No gaps left: the two touch edge to edge.
  EXPECT_FLOAT_EQ(first->fGetTransform()->position.x, 60);
  box.fRemoveChildAt(0);
  EXPECT_FLOAT_EQ(box.fGetUsedWidth(), 100);
  EXPECT_EQ(box.fIndexOfChild(first), 0);
  EXPECT_FLOAT_EQ(first->fGetTransform()->position.x, 0);
  box.fRemoveChild(first);
  EXPECT_TRUE(box.fGetChildren().empty());
  EXPECT_FLOAT_EQ(box.fGetUsedWidth(), 0);
}

// A box is a widget too: a child that arrives or leaves through the widget
// base's operations, or through a walk of the tree above the box, keeps the
// box's spaces and codes in step with its children.
TEST(GuiLayoutBoxes, KeepInStepHoweverAChildArrivesOrLeaves) {
  ZC_GUI_OBJECT root(0);
  auto* box = new ZC_GUI_HBOX_LAYOUT(1, 300.0f, 200.0f, false, 4);
  root.fAddChild(box);
  // Calls through this reference reach the base's operations, which carry neither code nor space,
  // so the box falls back to code 4 and space 0.
  ZC_GUI_OBJECT& widget = *box;
  auto* top = new ZC_SIZED_WIDGET(10, 100, 20);
  ASSERT_TRUE(box->fAddChild(top, 1, 10));
  auto* plain = new ZC_SIZED_WIDGET(11, 50, 40);
  widget.fAddChild(plain);
  EXPECT_TRUE(fIsAt(*plain, -15, 0)) << "centred, no space before it";
  widget.fInsertChild(new ZC_SIZED_WIDGET(12, 30, 20), 0);
  // Used width is the sum of the children's widths, 100 + 50 + 30, without the space of 10.
  EXPECT_FLOAT_EQ(box->fGetUsedWidth(), 180);
  EXPECT_TRUE(fIsAt(*top, -60, -90)) << "its own code and space";
  EXPECT_TRUE(fIsAt(*plain, 15, 0));

  root.fRemove(top);
  EXPECT_FLOAT_EQ(box->fGetUsedWidth(), 80);
  EXPECT_TRUE(fIsAt(*plain, -95, 0));
  root.fRemoveById(12);
  EXPECT_TRUE(fIsAt(*plain, -125, 0));
  widget.fRemoveAll();
  EXPECT_FLOAT_EQ(box->fGetUsedWidth(), 0);
  auto* bottom = new ZC_SIZED_WIDGET(13, 60, 20);
  ASSERT_TRUE(box->fAddChild(bottom, 7, 5));
  // A code or space left over from a removed child would show here: x is -150 + 5 + 30 and y is
  // 100 - 10.
  EXPECT_TRUE(fIsAt(*bottom, -115, 90));
}

TEST(GuiLayoutBoxes, TurnedChildMeasuresItsBoundingBox) {
  ZC_GUI_VBOX_LAYOUT box(1, 300.0f, 200.0f, false, 0);
  auto* child = new ZC_SIZED_WIDGET(10, 100, 20);
  child->fGetTransform()->fSetRotationZ(1.5707964f);
  ASSERT_TRUE(box.fAddChild(child, 0, 0));
  // A quarter turn swaps 100 x 20 into 20 x 100. The angle is rounded, hence the tolerance.
  EXPECT_NEAR(box.fGetUsedWidth(), 20, 1e-3);
  EXPECT_NEAR(box.fGetUsedHeight(), 100, 1e-3);
  EXPECT_NEAR(child->fGetTransform()->position.y, -50, 1e-3);
}

}  // namespace
}  // namespace ZAN::test
