/*
 * Checks a window directly, without a manager, by reading the log its hooks and callbacks write.
 * The tests make a window from a short XML text, open it, step it with fUpdate and compare the
 * log; taking the log empties it, so each comparison covers only what happened since the last one.
 * Widgets are scripted to report a chosen event, so input handling can be tested without placing
 * real controls, except in the last test, which loads an image from the window's file.
 */
#include <gtest/gtest.h>

#include "engine/SERVICE/result_codes.h"
#include "engine/gui/gui_container.h"
#include "engine/gui/gui_event.h"
#include "windows/window_fixture.h"

// A window's life steps and commands, in the order others see them.
namespace ZAN::test {
namespace {

using WindowEvents = ZC_WINDOW_TEST;

using ZT_LOG = std::vector<std::string>;

TEST_F(WindowEvents, EachStepRunsTheHookThenTheCallback) {
  auto window = fMakeWindow("A", "_typeOpen='SH_MOMENTAL' _typeClose='SH_MOMENTAL'");
  // Opening runs its first two steps at once, even for a momental kind; the third, opened, waits
  // for the next update.
  window->fOpen(false);
  EXPECT_EQ(log.fTake(), (ZT_LOG{"A open-begin", "A cb 0", "A open-started", "A cb 1"}));
  window->fUpdate();
  EXPECT_EQ(log.fTake(), (ZT_LOG{"A opened", "A cb 2", "A update"}));
  window->fActivate();
  window->fDeactivate();
  EXPECT_EQ(log.fTake(), (ZT_LOG{"A activate", "A cb 7", "A deactivate", "A cb 6"}));
  window->fClose(false);
  EXPECT_EQ(log.fTake(), (ZT_LOG{"A close-begin", "A cb 3", "A close-started", "A cb 4"}));
  // The update that ends the closing returns 0 and logs no "A update".
  EXPECT_EQ(window->fUpdate(), 0);
  EXPECT_EQ(log.fTake(), (ZT_LOG{"A closed", "A cb 5"}));
  // Opening a shown window and closing a hidden one do nothing.
  window->fClose(false);
  window->fOpen(false);
  window->fOpen(false);
  EXPECT_EQ(log.fTake("A cb"), (ZT_LOG{"A cb 0", "A cb 1"}));
}

TEST_F(WindowEvents, CallbackSettersTakeOnlyTheirOwnTypes) {
  auto window = fMakeWindow("A", "_typeOpen='SH_MOMENTAL'");
  int calls = 0;
  const auto count = [](void* counter) { ++*static_cast<int*>(counter); };
  // These three name a slot of the other signature or no slot, and must be ignored. Were the first
  // or third accepted, calls would pass the 1 that the open-begin callback adds.
  window->fSetCallback(WCB_COMMAND, &calls, count);
  window->fSetCallback(-1, &calls, count);
  window->fSetCommandCallback(WCB_OPENED, &calls, [](void* counter, int) { ++*static_cast<int*>(counter); });
  // Setting a slot again replaces it.
  window->fSetCallback(WCB_OPEN_BEGIN, &calls, count);
  window->fAddWidget(3)->keyUp = GE_CLICK;
  window->fOpen(false);
  window->fUpdate();
  window->fOnKeyUp(1);
  EXPECT_EQ(calls, 1);
  EXPECT_EQ(log.fTake("A cb 0").size(), 0u);
  EXPECT_EQ(log.fTake("A wcb-command").size(), 0u) << "taken by nothing else";
}

TEST_F(WindowEvents, ReleaseClickPlaysTheSoundThenRunsTheCommandThenTheCallback) {
  auto window = fMakeWindow("A", "_typeOpen='SH_MOMENTAL'", "<sounds><item id='3' sound='click'/></sounds>");
  window->soundHook = [](const std::string& name) {
    currentLog->fAdd("sound '" + name + "'");
    return 0;
  };
  ZC_SCRIPTED_WIDGET* yes = window->fAddWidget(3);
  ZC_SCRIPTED_WIDGET* other = window->fAddWidget(4);
  window->fOpen(false);
  window->fUpdate();
  log.fTake();
  yes->keyUp = GE_CLICK;
  EXPECT_EQ(window->fOnKeyUp(1), RC_OK);
  EXPECT_EQ(log.fTake(), (ZT_LOG{"sound 'click'", "A command 3", "A wcb-command 3"}));
  // A control without a sound still gives its command; the hook hears an
  // empty name.
  yes->keyUp = 0;
  other->keyUp = GE_CLICK;
  window->fOnKeyUp(1);
  EXPECT_EQ(log.fTake(), (ZT_LOG{"sound ''", "A command 4", "A wcb-command 4"}));
  // A click at a press is the command alone; other reports are taken
  // without a command; nothing reported is not taken.
  other->keyDown = GE_CLICK;
  EXPECT_EQ(window->fOnKeyDown(1), RC_OK);
  EXPECT_EQ(log.fTake(), (ZT_LOG{"A command 4"}));
  other->keyDown = GE_PRESS;
  EXPECT_EQ(window->fOnKeyDown(1), RC_OK);
  other->keyUp = 0;
  EXPECT_EQ(window->fOnKeyUp(1), RC_NOTHING);
  other->mouseMove = GE_ENTER;
  EXPECT_EQ(window->fOnMouseMove(), RC_OK);
  EXPECT_TRUE(log.fTake().empty());
}

TEST_F(WindowEvents, TransitionTakesKeysWithoutACommandButNotPointerMoves) {
  // Without a momental kind opening takes half a second, and no update follows, so the window
  // stays in transition throughout.
  auto window = fMakeWindow("A");
  ZC_SCRIPTED_WIDGET* widget = window->fAddWidget(3);
  widget->keyDown = widget->keyUp = GE_CLICK;
  widget->mouseMove = GE_ENTER;
  window->fOpen(false);
  log.fTake();
  EXPECT_EQ(window->fOnKeyDown(1), RC_STOP);
  EXPECT_EQ(window->fOnKeyUp(1), RC_STOP);
  EXPECT_EQ(window->fOnMouseMove(), RC_OK);
  EXPECT_TRUE(log.fTake().empty());
  EXPECT_EQ(window->fGetGui()->fGetLastEventCode(), GE_ENTER) << "the keys left the last event alone";
}

TEST_F(WindowEvents, CommandThatRebuildsTheTreeStillReachesTheCallback) {
  auto window = fMakeWindow("A", "_typeOpen='SH_MOMENTAL'");
  window->fAddWidget(3)->keyUp = GE_CLICK;
  // Removes the very widget whose click is being handled. The callback must still get 3, so the id
  // can't be read from the tree after the command.
  window->onCommand = [&](int) {
    window->fGetGui()->fRemoveAll();
    window->fAddWidget(8);
  };
  window->fOpen(false);
  window->fUpdate();
  log.fTake();
  EXPECT_EQ(window->fOnKeyUp(1), RC_OK);
  EXPECT_EQ(log.fTake(), (ZT_LOG{"A command 3", "A wcb-command 3"}));
  EXPECT_EQ(window->fGetGui()->fGetLastEventId(), 0) << "the removed widgets' record is forgotten";
}

TEST_F(WindowEvents, UnloadDuringATransitionWaitsUntilAfterTheClosedCallback) {
  fWriteImage("back.png", 4, 4);
  fMount();
  // Only opening is momental; closing keeps the default half second.
  auto window = fMakeWindow("A", "_typeOpen='SH_MOMENTAL'", "<background>back.png</background>");
  EXPECT_EQ(fReferences("back.png"), 0);
  window->fLoad();
  // A second load of a loaded window takes no further reference.
  window->fLoad();
  EXPECT_EQ(fReferences("back.png"), 1);
  window->fOpen(false);
  window->fUnload(false);
  EXPECT_TRUE(window->fIsLoaded()) << "opening";
  window->fUpdate();
  window->fClose(false);
  log.fTake();
  // Closing takes 0.5 s at 0.125 s a frame, so 4 updates. After 3 it is still under way, and the
  // fourth, below, ends it and lets the unload through.
  fStep(*window, 3);
  EXPECT_TRUE(window->fIsLoaded());
  window->fUnload(false);
  EXPECT_TRUE(window->fIsLoaded()) << "closing";
  log.fTake();
  window->fUpdate();
  EXPECT_EQ(log.fTake(), (ZT_LOG{"A closed", "A cb 5", "A unload"}));
  EXPECT_FALSE(window->fIsLoaded());
  EXPECT_EQ(fReferences("back.png"), 0);
  // Forced, it does not wait.
  window->fLoad();
  window->fOpen(false);
  window->fUnload(true);
  EXPECT_FALSE(window->fIsLoaded());
  EXPECT_EQ(fReferences("back.png"), 0);
}

TEST_F(WindowEvents, TreeFromTheFileMovesWithTheWindowAndGivesItsTexturesBack) {
  fWriteImage("back.png", 4, 4);
  fWriteImage("pic.png", 40, 20);
  fMount();
  auto window = fMakeWindow("A", "_typeOpen='SH_MOMENTAL'",
                            "<background>back.png</background>"
                            "<GUI><IMAGE ID='7' TEXTURE='pic.png'><POSITION>10 20</POSITION></IMAGE></GUI>");
  // The second round shows that a window can be loaded again after an unload.
  for (int cycle = 0; cycle < 2; ++cycle) {
    window->fLoad();
    EXPECT_EQ(fReferences("back.png"), 1);
    EXPECT_EQ(fReferences("pic.png"), 1);
    window->fUnload(false);
    EXPECT_EQ(fReferences("back.png"), 0);
    EXPECT_EQ(fReferences("pic.png"), 0);
  }
  window->fLoad();
  window->fOpen(false);
  window->fUpdate();
  fDraws();
  window->fDraw();
  const std::vector<ZS_VERTEX> quads = fDrawnQuads();
  // Each quad has 4 vertices, so index 4 is the image's first corner: with 40 x 20 pixels, half
  // the size is taken off, giving 502 and 394.
  ASSERT_EQ(quads.size(), 8u) << "the background, then the image";
  // The image is centred on its position under the centred window.
  EXPECT_FLOAT_EQ(quads[4].x, 512 + 10 - 20);
  EXPECT_FLOAT_EQ(quads[4].y, 384 + 20 - 10);
  log.fTake();
  // The image's own centre, 512 + 10 and 384 + 20.
  input->fOnMouseMove(522, 404);
  input->fOnKeyUp(1);
  EXPECT_EQ(window->fOnKeyUp(1), RC_OK);
  EXPECT_EQ(log.fTake(), (ZT_LOG{"A command 7", "A wcb-command 7"}));
  // The image ends at 522 + 20 = 542, so 700 is beside it.
  input->fOnMouseMove(700, 404);
  EXPECT_EQ(window->fOnKeyUp(1), RC_NOTHING);
  window->fUnload(true);
}

}  // namespace
}  // namespace ZAN::test
