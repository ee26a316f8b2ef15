/*
 * Runs a window manager over logging windows and compares the exact order of what they logged. A
 * test writes and loads its window files, opens and closes windows by name, steps fixed frames and
 * then takes the log. Taking empties the log, even when a filter returns just part of it, so a
 * take right before an action confines the next one to what that action caused. In the logs a
 * callback follows its hook as a number: 0 open-begin, 1 open-started, 2 opened, 5 closed, 6
 * deactivate and 7 activate.
 */
#include <gtest/gtest.h>

#include <map>

#include "engine/gui/gui_event.h"
#include "windows/window_fixture.h"

// The manager: the window list, the layer order, modality, the input walk,
// the update pass, and callbacks that open and close windows during its
// walks.
namespace ZAN::test {
namespace {

using ZT_LOG = std::vector<std::string>;

class WindowManager : public ZC_WINDOW_TEST {
 protected:
  // Loads a list of these windows ("name" -> attributes), each opening and
  // closing in one frame unless its attributes say otherwise.
  void fLoad(const std::map<std::string, std::string>& files) {
    std::string list = "<windows>";
    // The map hands its files over sorted by name, so the list file is alphabetical whatever order
    // the test wrote them in. Stacking within a layer is settled later, by the order of the open
    // calls.
    for (const auto& [name, attributes] : files) {
      fWrite(name + ".xml", fWindowFile(name, "_typeOpen='SH_MOMENTAL' _typeClose='SH_MOMENTAL' " + attributes));
      list += "<window file='" + name + ".xml'/>";
    }
    fWrite("windows.xml", list + "</windows>");
    fMount();
    // A failed ASSERT returns from this helper alone and the test body runs on, so a load failure
    // can show up again as a null window further down.
    ASSERT_TRUE(manager.fLoadScenes("windows.xml"));
  }
  ZC_LOGGING_WINDOW& fWindow(const std::string& name) {
    // The cast holds because this manager's factory makes logging windows. The name must be one
    // that was loaded: an unknown name is found as null, which is dereferenced here.
    return *static_cast<ZC_LOGGING_WINDOW*>(manager.fFindWindow(name));
  }
  // The windows in drawing order, bottom first.
  ZT_LOG fDrawn() {
    // Older entries are thrown away so that the result holds the drawing alone. A test that still
    // needs them must take them before it calls this.
    log.fTake();
    manager.fDraw();
    return log.fTake();
  }

  // As a member of the derived class the manager is destroyed before the base fixture's log, to
  // which the logging windows hold a reference.
  G_WINDOW_MANAGER manager{&fMakeLoggingWindow};
};

// The element name of a list entry does not matter, as B is found through <other>. Entries without
// a file, with a missing or malformed file, or with a file the factory declines are passed over,
// and the loading still succeeds.
TEST_F(WindowManager, ListMakesAWindowOfEachFileTheFactoryTakesAndGivesEveryFileBack) {
  fWrite("a.xml", fWindowFile("A"));
  fWrite("nameless.xml", "<window _type='G_WINDOW_SIMPLE'/>");
  fWrite("broken.xml", "<window _name='Broken'");
  fWrite("b.xml", fWindowFile("B"));
  fWrite("list.xml",
         "<root><window file='a.xml'/><window name='no file'/><any file='missing.xml'/><window file='nameless.xml'/>"
         "<window file='broken.xml'/><other file='b.xml'/></root>");
  fMount();
  EXPECT_FALSE(manager.fLoadScenes("no-list.xml"));
  ASSERT_TRUE(manager.fLoadScenes("list.xml"));
  EXPECT_NE(manager.fFindWindow("A"), nullptr);
  EXPECT_NE(manager.fFindWindow("B"), nullptr);
  EXPECT_EQ(manager.fFindWindow("Broken"), nullptr);
  EXPECT_EQ(manager.fFindWindow("a"), nullptr) << "names compare exactly";
  // The list itself and the nameless file, which made no window, must be given back as well.
  for (const char* file : {"list.xml", "a.xml", "b.xml", "nameless.xml"}) EXPECT_EQ(fReferences(file), 0) << file;
  EXPECT_EQ(manager.fOpenWindow("Missing", false), nullptr);
  EXPECT_EQ(manager.fCloseWindow("A", false), nullptr) << "A is not open";
  EXPECT_FALSE(manager.fIsOpen("A"));
}

// C is opened last but drawn first because layer 0 lies under layer 1. A and B share a layer, so
// B, opened after A, is drawn over it.
TEST_F(WindowManager, HigherLayersLieOnTopAndWithinALayerTheLastOpened) {
  fLoad({{"A", "layer='1'"}, {"B", "layer='1'"}, {"C", "layer='0'"}});
  for (const char* name : {"A", "B", "C"}) manager.fOpenWindow(name, false);
  EXPECT_EQ(fDrawn(), (ZT_LOG{"C draw", "A draw", "B draw"}));
  EXPECT_TRUE(manager.fIsOpen("C"));
  EXPECT_EQ(manager.fFindOpenWindow("B"), manager.fFindWindow("B"));
}

// M is activated first, then the others are deactivated from the top down, T on layer 9 before A
// on layer 1. Sorting then puts M between them, so the key goes to T, then to M, where the walk
// ends before A.
TEST_F(WindowManager, ModalWindowIsActivatedBeforeTheSortAndIsTheLowestToSeeKeys) {
  fLoad({{"A", "layer='1'"}, {"T", "layer='9'"}, {"M", "layer='5' _modal='1'"}});
  manager.fOpenWindow("A", false);
  manager.fOpenWindow("T", false);
  log.fTake();
  manager.fOpenWindow("M", false);
  // M was at the front when activation ran, before it began to open.
  EXPECT_EQ(log.fTake(), (ZT_LOG{"M load", "M activate", "M cb 7", "T deactivate", "T cb 6", "A deactivate", "A cb 6",
                                 "M open-begin", "M cb 0", "M open-started", "M cb 1"}));
  EXPECT_TRUE(fWindow("M").fIsActive());
  EXPECT_FALSE(fWindow("T").fIsActive() || fWindow("A").fIsActive());
  EXPECT_EQ(fDrawn(), (ZT_LOG{"A draw", "M draw", "T draw"}));
  // A window that is still opening takes a key for itself. Without this frame T would end the walk
  // and M's part in it would not be seen.
  fStep(manager, 1);
  for (const char* name : {"A", "T", "M"}) fWindow(name).logKeys = true;
  log.fTake();
  manager.fOnKeyUp(1);
  EXPECT_EQ(log.fTake(), (ZT_LOG{"T key-up", "M key-up"}));
}

TEST_F(WindowManager, OpeningWindowStopsKeysButNotPointerMovesAndAHoverStopsThem) {
  fLoad({{"Top", "layer='1' _typeOpen='SH_MOVE_DOWN'"}, {"Below", ""}});
  manager.fOpenWindow("Below", false);
  // This finishes the opening of Below, so that Top is the one window still opening when the key
  // comes.
  fStep(manager, 1);
  // The widget answers each walk that reaches it with its set code, so the window's last event
  // code tells whether a pointer move got this far down.
  ZC_SCRIPTED_WIDGET* hovered = fWindow("Below").fAddWidget(3);
  hovered->mouseMove = GE_ENTER;
  manager.fOpenWindow("Top", false);
  fWindow("Below").logKeys = true;
  log.fTake();
  manager.fOnKeyUp(1);
  EXPECT_TRUE(log.fTake().empty()) << "the opening takes the key";
  manager.fOnMouseMove();
  EXPECT_EQ(fWindow("Below").fGetGui()->fGetLastEventCode(), GE_ENTER) << "the move goes on below";
  // A hover on the top window ends the walk there: the window below, which
  // would now report nothing, keeps the record of its last walk.
  hovered->mouseMove = 0;
  fWindow("Top").fAddWidget(4)->mouseMove = GE_ENTER;
  manager.fOnMouseMove();
  EXPECT_EQ(fWindow("Below").fGetGui()->fGetLastEventCode(), GE_ENTER) << "not offered the move";
}

// M's closing ends in the first step and the others are activated from the top down, B before A
// since it was opened later. That step logs no update for them; the next one does.
TEST_F(WindowManager, ModalWindowLeavingActivatesTheRestAndTheyMissThatUpdate) {
  fLoad({{"A", ""}, {"B", ""}, {"M", "layer='1' _modal='1'"}});
  manager.fOpenWindow("A", false);
  manager.fOpenWindow("B", false);
  manager.fOpenWindow("M", false);
  fStep(manager, 1);
  EXPECT_FALSE(fWindow("A").fIsActive());
  manager.fCloseWindow("M", false);
  log.fTake();
  fStep(manager, 1);
  EXPECT_EQ(log.fTake(), (ZT_LOG{"M closed", "M cb 5", "B activate", "B cb 7", "A activate", "A cb 7"}));
  EXPECT_FALSE(manager.fIsOpen("M"));
  fStep(manager, 1);
  EXPECT_EQ(log.fTake(), (ZT_LOG{"B update", "A update"}));
}

TEST_F(WindowManager, OfTwoClosesEndingTogetherTheLowerFinishesAFrameLater) {
  fLoad({{"A", "layer='1'"}, {"B", ""}});
  manager.fOpenWindow("A", false);
  manager.fOpenWindow("B", false);
  fStep(manager, 1);
  // B is told to close first, yet A finishes first: the layer decides, not the order of the calls.
  manager.fCloseWindow("B", false);
  manager.fCloseWindow("A", false);
  log.fTake();
  fStep(manager, 1);
  // The filter discards entries of B too, so the proof that B waited is the next take, which still
  // finds its closed entry.
  EXPECT_EQ(log.fTake("A"), (ZT_LOG{"A closed", "A cb 5"})) << "B is not updated in that frame";
  fStep(manager, 1);
  EXPECT_EQ(log.fTake(), (ZT_LOG{"B closed", "B cb 5"}));
  EXPECT_EQ(fDrawn(), ZT_LOG{});
}

TEST_F(WindowManager, ClosingWindowCannotBeOpenedUntilItsCloseHasFinished) {
  fLoad({{"A", "_typeClose='SH_MOVE_UP'"}});
  manager.fOpenWindow("A", false);
  fStep(manager, 1);
  manager.fCloseWindow("A", false);
  log.fTake();
  // The refused open returns the window, not null, so the empty log is what shows that no opening
  // began.
  EXPECT_EQ(manager.fOpenWindow("A", false), &fWindow("A"));
  EXPECT_TRUE(log.fTake().empty());
  fStep(manager, 4);
  EXPECT_FALSE(manager.fIsOpen("A"));
  manager.fOpenWindow("A", false);
  EXPECT_TRUE(manager.fIsOpen("A"));
}

TEST_F(WindowManager, ByNameOperationsReachClosedWindowsToo) {
  fLoad({{"A", ""}, {"B", ""}});
  manager.fOpenWindow("A", false);
  log.fTake();
  manager.fRefreshAll();
  manager.fRefreshWindow("B");
  manager.fSendMessage("B", 4, 5);
  manager.fSendMessage("Nobody", 1, 1);
  EXPECT_EQ(log.fTake(), (ZT_LOG{"A refresh", "B refresh", "B refresh", "B message 4 5"}));
  EXPECT_EQ(manager.fLoadWindow("B"), &fWindow("B"));
  EXPECT_TRUE(fWindow("B").fIsLoaded());
  // No frame has run since A was opened, so it is still opening and a plain unload leaves it
  // loaded. B was loaded without being opened and goes at once. Passing true unloads A in spite of
  // its opening.
  manager.fUnloadAll(false);
  EXPECT_TRUE(fWindow("A").fIsLoaded()) << "opening: the unload waits";
  EXPECT_FALSE(fWindow("B").fIsLoaded());
  manager.fUnloadAll(true);
  EXPECT_FALSE(fWindow("A").fIsLoaded());
  EXPECT_EQ(manager.fUnloadWindow("Nobody"), nullptr);
}

TEST_F(WindowManager, ReopeningFromItsOwnClosedCallbackOpensItOnceAfterThePass) {
  fLoad({{"A", "_typeOpen='SH_MOVE_DOWN'"}});
  ZC_LOGGING_WINDOW& a = fWindow("A");
  int reopenings = 0;
  // The counter lets just the first close reopen the window; without it each later close would
  // open it again. The callback refers to a local, so it must not run after the test body ends.
  a.onCallback[WCB_CLOSED] = [&] {
    if (reopenings++ == 0) manager.fOpenWindow("A", false);
  };
  manager.fOpenWindow("A", false);
  fStep(manager, 5);
  manager.fCloseWindow("A", false);
  log.fTake();
  fStep(manager, 1);
  EXPECT_EQ(log.fTake(), (ZT_LOG{"A closed", "A cb 5", "A open-begin", "A cb 0", "A open-started", "A cb 1"}));
  EXPECT_EQ(fDrawn(), (ZT_LOG{"A draw"})) << "listed once";
  fStep(manager, 4);
  EXPECT_EQ(log.fTake("A cb"), (ZT_LOG{"A cb 2"})) << "the new opening's timer runs";
}

TEST_F(WindowManager, WindowOpenedDuringTheUpdatePassIsFirstUpdatedNextFrame) {
  fLoad({{"Fade", "layer='10'"}, {"Top", "layer='20'"}, {"Below", ""}});
  manager.fOpenWindow("Below", false);
  fStep(manager, 1);
  // Top sorts in above Fade, the very window being updated, so list positions shift in the middle
  // of the pass. Below must still be updated once, neither skipped nor repeated.
  fWindow("Fade").onCallback[WCB_OPENED] = [&] { manager.fOpenWindow("Top", false); };
  manager.fOpenWindow("Fade", false);
  log.fTake();
  fStep(manager, 1);
  EXPECT_EQ(log.fTake(" update"), (ZT_LOG{"Fade update", "Below update"})) << "each listed window once";
  fStep(manager, 1);
  EXPECT_EQ(log.fTake(" update"), (ZT_LOG{"Top update", "Fade update", "Below update"}));
}

TEST_F(WindowManager, CloseAllClosesTheWindowsOpenWhenItStarted) {
  fLoad({{"A", ""}, {"B", ""}, {"Late", "layer='5'"}});
  manager.fOpenWindow("A", false);
  manager.fOpenWindow("B", false);
  // Late is opened while the closing is under way and lies above both windows. It has to survive,
  // since it was not open when the closing started.
  fWindow("B").onCallback[WCB_CLOSE_BEGIN] = [&] { manager.fOpenWindow("Late", false); };
  log.fTake();
  manager.fCloseAll();
  EXPECT_EQ(log.fTake(" close-begin"), (ZT_LOG{"B close-begin", "A close-begin"}));
  fStep(manager, 3);
  EXPECT_EQ(fDrawn(), (ZT_LOG{"Late draw"}));
}

}  // namespace
}  // namespace ZAN::test
