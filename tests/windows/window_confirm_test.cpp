/*
 * Runs a confirm window under a real window manager and checks what its commands, text and button
 * calls lead to. The fixture writes the images and window files, mounts them, loads the scene and
 * keeps a pointer to the window. Callbacks append lines to one event log, and the tests compare
 * whole logs, so the order of answer, result and close is checked along with their presence.
 */
#include <gtest/gtest.h>

#include "engine/gui/gui_buttons.h"
#include "engine/gui/gui_labels.h"
#include "engine/windows/window_confirm.h"
#include "windows/factory/window_factory.h"
#include "windows/window_fixture.h"

// The yes/no question: its answers, its message format, its buttons.
namespace ZAN::test {
namespace {

using ZT_LOG = std::vector<std::string>;

class WindowConfirm : public ZC_WINDOW_TEST {
 protected:
  void SetUp() override {
    ZC_WINDOW_TEST::SetUp();
    fWriteImage("button.png", 100, 20);
    std::string buttons;
    // Puts the buttons side by side around the window's centre: id 3 gives 3 * 100 - 400 = -100,
    // id 4 gives 0 and id 5 gives 100.
    for (int id = 3; id <= 5; ++id) {
      buttons += "<BUTTON5 ID='" + std::to_string(id) + "' TEXTURE='button.png'><POSITION>" +
                 std::to_string(id * 100 - 400) + " 40</POSITION></BUTTON5>";
    }
    fWrite("confirm.xml", "<window _type='G_WINDOW_CONFIRM' _name='Confirm' _typeOpen='SH_MOMENTAL' "
                          "_typeClose='SH_MOMENTAL' _modal='1'><GUI><WLABEL ID='2' FONT='mono.xml' "
                          "FONT_TEXTURE='mono.png' TEXT='Delete %s?'/>" + buttons + "</GUI>"
                          "<sounds><item id='3' sound='click'/></sounds></window>");
    fWrite("bare.xml", "<window _type='G_WINDOW_CONFIRM' _name='Bare' _typeOpen='SH_MOMENTAL'/>");
    fWrite("windows.xml", "<w><w file='confirm.xml'/><w file='bare.xml'/></w>");
    fMount();
    ASSERT_TRUE(manager.fLoadScenes("windows.xml"));
    confirm = dynamic_cast<G_WINDOW_CONFIRM*>(manager.fFindWindow("Confirm"));
    ASSERT_NE(confirm, nullptr);
    // A lambda without captures can't reach the fixture's members, so these two go through the
    // static currentLog and pass no data.
    confirm->fSetCallback(WCB_CLOSE_BEGIN, nullptr, [](void*) { currentLog->fAdd("close"); });
    confirm->fSetCommandCallback(WCB_COMMAND, nullptr, [](void*, int id) {
      currentLog->fAdd("wcb-command " + std::to_string(id));
    });
  }
  void fHangAnswers() {
    confirm->fSetAnswerCallback(&log, [](void* data, bool yes) {
      static_cast<ZC_EVENT_LOG*>(data)->fAdd(yes ? "answer true" : "answer false");
    });
    confirm->fSetResultCallback(&log, [](void* data, int result) {
      static_cast<ZC_EVENT_LOG*>(data)->fAdd("result " + std::to_string(result));
    });
  }
  const std::wstring& fMessage() const { return fLabel().fGetText(); }
  ZC_GUI_WLABEL& fLabel() const { return *dynamic_cast<ZC_GUI_WLABEL*>(confirm->fGetGui()->fFindById(2)); }

  G_WINDOW_MANAGER manager{&fCreateTestWindow};
  G_WINDOW_CONFIRM* confirm = nullptr;
};

TEST_F(WindowConfirm, EachButtonAnswersThenTheWindowCloses) {
  fHangAnswers();
  // Id 2 is the label and id 6 matches no control, so neither answers nor closes; no entries
  // therefore also means the window stays open.
  const struct {
    int id;
    ZT_LOG entries;
  } cases[] = {
      {3, {"answer true", "result 1", "close"}},
      {4, {"answer false", "result -1", "close"}},
      {5, {"answer false", "result 0", "close"}},
      {2, {}},
      {6, {}},
  };
  for (const auto& c : cases) {
    SCOPED_TRACE(c.id);
    manager.fOpenWindow("Confirm", false);
    fStep(manager, 1);
    log.fTake();
    confirm->fOnCommand(c.id);
    EXPECT_EQ(log.fTake(), c.entries);
    fStep(manager, 2);
    EXPECT_EQ(manager.fIsOpen("Confirm"), c.entries.empty());
    // Ids 2 and 6 leave the window open, and the next case has to start from a closed one.
    manager.fCloseAll();
    fStep(manager, 2);
  }
}

TEST_F(WindowConfirm, ClickPlaysTheSoundAnswersAndThenRunsTheCommandCallback) {
  fHangAnswers();
  manager.fOpenWindow("Confirm", false);
  confirm->soundHook = [](const std::string& name) {
    currentLog->fAdd("sound " + name);
    return 0;
  };
  fStep(manager, 1);
  log.fTake();
  // The window sits at the screen centre, 512 384, so this point, 412 424, is the position of
  // button 3.
  fClickAt(manager, 512 - 100, 384 + 40);
  // The command callback comes last, after closing has begun; a direct fOnCommand, as in the test
  // above, doesn't run it.
  EXPECT_EQ(log.fTake(), (ZT_LOG{"sound click", "answer true", "result 1", "close", "wcb-command 3"}));
}

TEST_F(WindowConfirm, WithoutCallbacksItStillCloses) {
  manager.fOpenWindow("Confirm", false);
  fStep(manager, 1);
  confirm->fOnCommand(4);
  fStep(manager, 2);
  EXPECT_FALSE(manager.fIsOpen("Confirm"));
}

TEST_F(WindowConfirm, MessageFormatIsTakenOnceAndFilledWithCheckedArguments) {
  // The first call takes the label's text as the format. Reading the label again for Bob would
  // find "Delete Ann?", with no %s left to fill.
  confirm->fSetText(L"Ann");
  EXPECT_EQ(fMessage(), L"Delete Ann?");
  confirm->fSetText(std::wstring(L"Bob"));
  EXPECT_EQ(fMessage(), L"Delete Bob?") << "the first text stays the format";
  // A conversion without an argument of its kind writes nothing.
  confirm->fSetText(7);
  EXPECT_EQ(fMessage(), L"Delete ?");
  confirm->fSetText();
  EXPECT_EQ(fMessage(), L"Delete ?");
  // The text is cut to what the message holds.
  confirm->fSetText(std::wstring(600, L'x'));
  // Uncut it would be 7 + 600 + 1 = 608 characters.
  EXPECT_EQ(fMessage().size(), 511u);
  // Without a message label nothing happens.
  dynamic_cast<G_WINDOW_CONFIRM*>(manager.fFindWindow("Bare"))->fSetText(L"Ann");
}

TEST_F(WindowConfirm, ButtonsAreEnabledAndDisabledByIdOnlyWhenTheyAreButtons) {
  EXPECT_TRUE(confirm->fSetButtonEnabled(3, false));
  const auto* yes = dynamic_cast<ZC_GUI_BUTTON5*>(confirm->fGetGui()->fFindById(3));
  EXPECT_EQ(yes->fGetState(), ZC_GUI_BUTTON5::DISABLED);
  EXPECT_TRUE(confirm->fSetButtonEnabled(3, true));
  EXPECT_EQ(yes->fGetState(), ZC_GUI_BUTTON5::NORMAL);
  EXPECT_FALSE(confirm->fSetButtonEnabled(2, false)) << "the label";
  EXPECT_FALSE(confirm->fSetButtonEnabled(9, false));
}

}  // namespace
}  // namespace ZAN::test
