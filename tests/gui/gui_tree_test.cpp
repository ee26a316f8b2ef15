/*
 * Checks how a GUI container walks its widget tree, using probes that answer every handler with a
 * preset event code. A test builds a tree with fAdd, runs an input, update or draw walk, and then
 * looks at the returned record, the probes' call counts, their active flags or the shared draw
 * log. The first widget to report ends an input or update walk, and the container remembers that
 * report as its last event until the widget is removed. The later tests cover searching by id,
 * nested transforms, removal and the absence of heap allocations.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/gui/gui_container.h"
#include "engine/gui/hit_area.h"
#include "engine/platform/input.h"
#include "gui/allocation_counter.h"
#include "gui/probe_widget.h"

namespace ZAN::test {
namespace {

using PROBE = ZC_PROBE_WIDGET;

// A walk that nobody answers returns null; turning that into 0 lets a test compare codes without
// dereferencing it.
int fCode(const ZS_GUI_EVENT_RECORD* record) { return record != nullptr ? record->event : 0; }

// A container whose root holds the given probes.
class GuiTree : public ::testing::Test {
 protected:
  // The parent owns the new probe; the returned pointer is valid only until the probe or one of
  // its ancestors is removed.
  PROBE* fAdd(ZC_GUI_OBJECT* parent, int id, int answer = 0) {
    auto* probe = new PROBE(id, answer, &drawn);
    parent->fAddChild(probe);
    return probe;
  }
  PROBE* fAdd(int id, int answer = 0) { return fAdd(gui.fGetRoot(), id, answer); }

  ZC_INPUT input;
  // Declared before gui and so destroyed after it: the probes in the container keep a pointer to
  // this log.
  std::vector<int> drawn;
  ZC_GUI_CONTAINER gui;
};

TEST_F(GuiTree, EmptyContainerReportsAndDrawsNothing) {
  EXPECT_EQ(gui.fUpdate(), nullptr);
  EXPECT_EQ(gui.fOnKeyDown(), nullptr);
  EXPECT_EQ(gui.fOnKeyUp(), nullptr);
  EXPECT_EQ(gui.fOnMouseMove(), nullptr);
  gui.fDraw();
  EXPECT_TRUE(drawn.empty());
  EXPECT_EQ(gui.fGetLastEventId(), 0);
}

TEST_F(GuiTree, ChildrenAnswerBeforeTheirParentAndTheFirstSiblingWins) {
  PROBE* parent = fAdd(1, GE_PRESS);
  PROBE* first = fAdd(parent, 2, GE_CLICK);
  PROBE* second = fAdd(parent, 3, GE_CLICK);
  // Widget 2 answers first, so neither its sibling 3 nor the parent is asked at all. Once both
  // children answer 0, the same kind of walk falls back to the parent, id 1.
  ZS_GUI_EVENT_RECORD* answer = gui.fOnKeyUp();
  ASSERT_NE(answer, nullptr);
  EXPECT_EQ(answer->id, 2u);
  EXPECT_EQ(gui.fGetLastEventId(), 2);
  EXPECT_EQ(gui.fGetLastEventCode(), GE_CLICK);
  EXPECT_EQ(first->calls, 1);
  EXPECT_EQ(second->calls, 0);
  EXPECT_EQ(parent->calls, 0);
  first->answer = 0;
  second->answer = 0;
  EXPECT_EQ(gui.fOnKeyDown()->id, 1u);
}

TEST_F(GuiTree, ChildrenAreDrawnOverTheirParentAndHiddenSubtreesNotAtAll) {
  PROBE* a = fAdd(1);
  fAdd(a, 2);
  PROBE* b = fAdd(3);
  fAdd(b, 4);
  fAdd(5);
  // Hiding 3 also keeps its visible child 4 out of the log.
  b->fSetVisible(false);
  gui.fDraw();
  EXPECT_EQ(drawn, (std::vector<int>{1, 2, 5}));
}

TEST_F(GuiTree, HiddenWidgetsStillTakeInput) {
  fAdd(1, GE_PRESS)->fSetVisible(false);
  EXPECT_EQ(fCode(gui.fOnKeyDown()), GE_PRESS);
}

TEST_F(GuiTree, DisabledWidgetShieldsItsSubtree) {
  PROBE* parent = fAdd(1);
  PROBE* child = fAdd(parent, 2, GE_PRESS);
  parent->fSetEnabled(false);
  EXPECT_EQ(gui.fOnKeyDown(), nullptr);
  EXPECT_EQ(gui.fOnMouseMove(), nullptr);
  EXPECT_EQ(gui.fUpdate(), nullptr);
  EXPECT_EQ(child->calls, 0);
}

TEST_F(GuiTree, ActivatingReportSetsAncestorsAndClearsTheOtherBranches) {
  PROBE* left = fAdd(1);
  PROBE* leftChild = fAdd(left, 11);
  PROBE* middle = fAdd(2);
  PROBE* pressed = fAdd(middle, 21, GE_PRESS);
  PROBE* sibling = fAdd(middle, 22);
  PROBE* right = fAdd(3);
  // Flags are set on both sides of the path to 21: a branch before it with a nested child, a later
  // sibling and a later branch. A press must clear them all, while root and middle, on the path,
  // become active.
  for (PROBE* p : {left, leftChild, sibling, right}) p->fSetActive(true);
  gui.fOnKeyDown();
  EXPECT_TRUE(middle->fIsActive());
  EXPECT_TRUE(gui.fGetRoot()->fIsActive());
  EXPECT_FALSE(pressed->fIsActive()) << "the reporter manages its own flag";
  for (PROBE* p : {left, leftChild, sibling, right}) EXPECT_FALSE(p->fIsActive()) << p->fGetId();
}

TEST_F(GuiTree, NonActivatingReportLeavesTheFlagsAlone) {
  fAdd(1, GE_ENTER);
  PROBE* other = fAdd(2);
  other->fSetActive(true);
  EXPECT_EQ(fCode(gui.fOnMouseMove()), GE_ENTER);
  EXPECT_TRUE(other->fIsActive());
  EXPECT_FALSE(gui.fGetRoot()->fIsActive());
}

// Unlike a key press, an update clears flags as it goes. It stops at widget 3, so 1 and 2 have
// lost theirs, while 4 and 5 are not visited and stay active.
TEST_F(GuiTree, UpdateReportClearsOnlyTheSiblingsBeforeIt) {
  std::vector<PROBE*> children;
  for (int id = 1; id <= 5; ++id) children.push_back(fAdd(id, id == 3 ? GE_CLICK : 0));
  for (PROBE* p : children) p->fSetActive(true);
  EXPECT_EQ(fCode(gui.fUpdate()), GE_CLICK);
  EXPECT_FALSE(children[0]->fIsActive());
  EXPECT_FALSE(children[1]->fIsActive());
  EXPECT_TRUE(children[3]->fIsActive());
  EXPECT_TRUE(children[4]->fIsActive());
  EXPECT_EQ(children[3]->calls, 0);
}

TEST_F(GuiTree, FindByIdSearchesBelowTheRootInPreOrder) {
  PROBE* a = fAdd(7);
  PROBE* deep = fAdd(a, 0);
  fAdd(0);
  fAdd(a, 8);
  PROBE* later = fAdd(8);
  // The search order is 7, its children 0 and 8, then the top-level 0 and 8. A nested match
  // therefore wins over a top-level one that was added earlier, as with id 0.
  EXPECT_EQ(gui.fFindById(0), deep);
  EXPECT_EQ(gui.fFindById(8), a->fGetChildren()[1].get());
  EXPECT_EQ(later->fFindById(8), nullptr) << "the widget itself is not tested";
  EXPECT_EQ(gui.fFindById(99), nullptr);
  EXPECT_EQ(gui.fGetChildEvent(99), 0);
  deep->answer = GE_PRESS;
  gui.fOnKeyDown();
  EXPECT_EQ(gui.fGetChildEvent(0), GE_PRESS);
}

TEST_F(GuiTree, ChildTransformsNestInTheParents) {
  PROBE* parent = fAdd(1);
  PROBE* child = new PROBE(2);
  // An index past the end appends, so 5 is accepted on an empty list. Inserting at 0 afterwards
  // puts widget 3 in front.
  parent->fInsertChild(child, 5);
  PROBE* first = new PROBE(3);
  parent->fInsertChild(first, 0);
  EXPECT_EQ(child->fGetTransform()->parent, parent->fGetTransform());
  EXPECT_EQ(child->fGetParent(), parent);
  EXPECT_EQ(parent->fGetChildren()[0].get(), first);
  gui.fSetPosition(10.0f, 20.0f, 0.0f);
  gui.fMoveBy(5.0f, 5.0f);
  EXPECT_EQ(gui.fGetPosition().x, 15.0f);
  EXPECT_EQ(parent->fGetTransform()->parent, gui.fGetRoot()->fGetTransform());
}

// After each kind of removal the last event, which lived in a removed
// widget, is forgotten and the walks find nothing of what was removed.
TEST_F(GuiTree, RemovalsForgetTheLastEvent) {
  struct REMOVAL {
    const char* what;
    void (*remove)(ZC_GUI_CONTAINER&, ZC_GUI_OBJECT*);
  };
  const REMOVAL removals[] = {
      {"all", [](ZC_GUI_CONTAINER& g, ZC_GUI_OBJECT*) { g.fRemoveAll(); }},
      {"widget", [](ZC_GUI_CONTAINER& g, ZC_GUI_OBJECT* w) { g.fRemove(w); }},
      {"id", [](ZC_GUI_CONTAINER& g, ZC_GUI_OBJECT*) { g.fRemoveById(4); }},
  };
  // Each round builds the chain 3, 4, 5 and lets 4 report. The removal destroys 4 and 5, so
  // reporter must not be used after it; the closing fRemoveAll clears the holder for the next
  // round.
  for (const REMOVAL& removal : removals) {
    PROBE* holder = fAdd(3);
    PROBE* reporter = fAdd(holder, 4, GE_CLICK);
    fAdd(reporter, 5);
    ASSERT_NE(gui.fOnKeyUp(), nullptr);
    removal.remove(gui, reporter);
    EXPECT_EQ(gui.fGetLastEventId(), 0) << removal.what;
    EXPECT_EQ(gui.fGetLastEventCode(), 0) << removal.what;
    EXPECT_EQ(gui.fFindById(4), nullptr) << removal.what;
    EXPECT_EQ(gui.fFindById(5), nullptr) << removal.what;
    EXPECT_EQ(gui.fOnKeyUp(), nullptr) << removal.what;
    gui.fRemoveAll();
  }
}

TEST_F(GuiTree, RemoveByIdTakesTheFirstMatchOnly) {
  fAdd(1);
  PROBE* second = fAdd(2);
  fAdd(second, 1);
  // Of the two widgets with id 1 the top-level one goes, leaving widget 2 as the root's only child
  // with the other still below it.
  gui.fRemoveById(1);
  ASSERT_EQ(gui.fGetRoot()->fGetChildren().size(), 1u);
  EXPECT_EQ(gui.fFindById(1), second->fGetChildren()[0].get());
}

TEST_F(GuiTree, WalksAndHitTestsAllocateNothing) {
  PROBE* parent = fAdd(1);
  ZS_TRANSFORM3 child;
  child.parent = parent->fGetTransform();
  child.fSetPivot(5.0f, 5.0f, 0.0f);
  const ZS_HIT_AREA rectangle(ZS_HIT_AREA::SHAPE_RECTANGLE, &child, 10.0f, 10.0f);
  const ZS_HIT_AREA circle(ZS_HIT_AREA::SHAPE_CIRCLE, &child, 10.0f, 0.0f);
  for (int id = 2; id < 6; ++id) fAdd(parent, id);
  fAdd(parent, 6, GE_PRESS);
  bool hits = false;
  int allocations = 0;
  {
    // Results are stored in locals and checked after this scope, so that the assertions' own
    // allocations are not counted. Probe 6 answers last among its siblings, which makes the input
    // walks pass over the silent ones first.
    const ZC_ALLOCATION_COUNTER counter;
    gui.fOnKeyDown();
    gui.fOnKeyUp();
    gui.fOnMouseMove();
    gui.fUpdate();
    gui.fFindById(6);
    hits = rectangle.fHitTest(1.0f, 1.0f) && circle.fHitTest(1.0f, 1.0f);
    allocations = counter.fCount();
  }
  EXPECT_TRUE(hits);
  EXPECT_EQ(allocations, 0);
}

}  // namespace
}  // namespace ZAN::test
