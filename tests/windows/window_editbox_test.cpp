/*
 * Types into an edit window through the manager and checks how the text, the OK button, the error
 * label and the font colour change together. The fixture loads two windows: a full one, with a
 * validator that refuses "bob" and a result callback writing to the event log, and a bare one
 * without controls. Small readers look the widgets up by id on each call, so a test sees their
 * present state.
 */
#include <gtest/gtest.h>

#include "engine/SERVICE/result_codes.h"
#include "engine/gui/gui_buttons.h"
#include "engine/gui/gui_labels.h"
#include "engine/gui/gui_linebox.h"
#include "engine/windows/window_editbox.h"
#include "windows/factory/window_factory.h"
#include "windows/window_fixture.h"

// The name entry: what it refuses, how its validator drives OK, the error
// line and the colours, and the results it gives.
namespace ZAN::test {
namespace {

constexpr int KEY_BACKSPACE = 8;
constexpr uint32_t kTextColor = 0xFF112233;
// The window file gives this one without the 0x prefix and the other with it, so both spellings of
// a colour are read.
constexpr uint32_t kErrorColor = 0xFFCC0000;

class WindowEditBox : public ZC_WINDOW_TEST {
 protected:
  void SetUp() override {
    ZC_WINDOW_TEST::SetUp();
    fWriteImage("line.png", 300, 40);
    fWriteImage("button.png", 100, 20);
    fWrite("edit.xml",
           "<window _type='G_WINDOW_EDITBOX' _name='Edit' _typeOpen='SH_MOMENTAL' _typeClose='SH_MOMENTAL' "
           "_modal='1'><SETTINGS text_color='0xff112233' text_color_error='FFCC0000'/><GUI>"
           "<LINEBOX ID='2' TEXTURE='line.png' FONT='mono.xml' FONT_TEXTURE='mono.png'>"
           "<POSITION>0 -40</POSITION></LINEBOX>"
           "<BUTTON5 ID='3' TEXTURE='button.png'><POSITION>-100 40</POSITION></BUTTON5>"
           "<BUTTON5 ID='4' TEXTURE='button.png'><POSITION>100 40</POSITION></BUTTON5>"
           "<WLABEL ID='5' FONT='mono.xml' FONT_TEXTURE='mono.png' TEXT='taken'><POSITION>0 80</POSITION></WLABEL>"
           "</GUI></window>");
    fWrite("bare.xml", "<window _type='G_WINDOW_EDITBOX' _name='Bare' _typeOpen='SH_MOMENTAL'/>");
    fWrite("windows.xml", "<w><w file='edit.xml'/><w file='bare.xml'/></w>");
    fMount();
    ASSERT_TRUE(manager.fLoadScenes("windows.xml"));
    edit = dynamic_cast<G_WINDOW_EDITBOX*>(manager.fFindWindow("Edit"));
    ASSERT_NE(edit, nullptr);
    edit->fSetResultCallback(
        [](void* data, bool ok, const std::wstring& text) {
          // The log holds narrow strings; copying character by character is enough for the plain
          // ASCII the tests type.
          static_cast<ZC_EVENT_LOG*>(data)->fAdd(std::string(ok ? "ok " : "cancel ") +
                                                 std::string(text.begin(), text.end()));
        },
        &log);
    // "bob" is taken.
    edit->fSetValidator([](void*, const std::wstring& text) { return text != L"bob"; }, nullptr);
  }
  // Opens the entry and lets its opening finish.
  void fOpen() {
    manager.fOpenWindow("Edit", false);
    fStep(manager, 1);
  }
  void fType(int key) { fPressAndRelease(manager, key); }
  template <class WIDGET>
  WIDGET& fWidget(int id) const {
    // WIDGET has to match the control's real type: a wrong id or type makes the cast null, and it
    // is dereferenced at once.
    return *dynamic_cast<WIDGET*>(edit->fGetGui()->fFindById(id));
  }
  std::wstring fText() const { return fWidget<ZC_GUI_LINEBOX>(2).fGetText(); }
  // Compares with DISABLED alone, so any other state of the button counts as enabled.
  bool fOkEnabled() const { return fWidget<ZC_GUI_BUTTON5>(3).fGetState() != ZC_GUI_BUTTON5::DISABLED; }
  bool fErrorShown() const { return fWidget<ZC_GUI_WLABEL>(5).fIsVisible(); }
  // Reads the first vertex of the font's sprite, taking it to stand for the whole text.
  uint32_t fTextColor() const { return fWidget<ZC_GUI_LINEBOX>(2).fGetFont()->fGetSprite()->fGetVertexColor(0); }

  G_WINDOW_MANAGER manager{&fCreateTestWindow};
  G_WINDOW_EDITBOX* edit = nullptr;
};

TEST_F(WindowEditBox, OpensEmptyWithOkDisabledAndTheErrorHidden) {
  fOpen();
  EXPECT_EQ(fText(), L"");
  EXPECT_FALSE(fOkEnabled());
  EXPECT_FALSE(fErrorShown());
  EXPECT_EQ(fTextColor(), kTextColor);
  // It takes the keyboard at once; a space and the other refused marks
  // are not typed.
  fType('A');
  for (const int key : {int{' '}, 190 /* . */}) fType(key);
  EXPECT_EQ(fText(), L"a");
  EXPECT_EQ(std::wstring(G_WINDOW_EDITBOX::REFUSED).find(L'\''), std::wstring::npos) << "an apostrophe is allowed";
}

TEST_F(WindowEditBox, ValidatorDrivesOkTheErrorLineAndTheColour) {
  fOpen();
  // Each row is one key and the state after it, so the rows build on each other. The last one
  // shows that empty text is a case of its own: the validator accepts it, yet OK goes off without
  // an error.
  const struct {
    int key;
    const wchar_t* text;
    bool ok, error;
    uint32_t color;
  } steps[] = {
      {'B', L"b", true, false, kTextColor},
      {'O', L"bo", true, false, kTextColor},
      {'B', L"bob", false, true, kErrorColor},
      {KEY_BACKSPACE, L"bo", true, false, kTextColor},
      {KEY_BACKSPACE, L"b", true, false, kTextColor},
      {KEY_BACKSPACE, L"", false, false, kTextColor},
  };
  for (const auto& step : steps) {
    fType(step.key);
    SCOPED_TRACE(std::string(step.text, step.text + wcslen(step.text)));
    EXPECT_EQ(fText(), step.text);
    EXPECT_EQ(fOkEnabled(), step.ok);
    EXPECT_EQ(fErrorShown(), step.error);
    EXPECT_EQ(fTextColor(), step.color);
  }
}

TEST_F(WindowEditBox, ReopeningStartsAfresh) {
  fOpen();
  for (const int key : {'B', 'O', 'B'}) fType(key);
  // Closes with "bob" refused, the state with the most to reset: text, error line, colour and OK.
  manager.fCloseWindow("Edit", false);
  fStep(manager, 2);
  fOpen();
  EXPECT_EQ(fText(), L"");
  EXPECT_FALSE(fOkEnabled() || fErrorShown());
  EXPECT_EQ(fTextColor(), kTextColor);
}

TEST_F(WindowEditBox, OkAndCancelGiveTheTextAndClose) {
  // 7 is neither answer, so it must report nothing and leave the window open. Cancel hands over
  // the typed text just as OK does.
  for (const int id : {G_WINDOW_EDITBOX::OK, G_WINDOW_EDITBOX::CANCEL, 7}) {
    SCOPED_TRACE(id);
    fOpen();
    fType('A');
    edit->fOnCommand(id);
    fStep(manager, 2);
    EXPECT_EQ(manager.fIsOpen("Edit"), id == 7);
    EXPECT_EQ(log.fTake(), id == 7 ? std::vector<std::string>{}
                                   : std::vector<std::string>{(id == G_WINDOW_EDITBOX::OK ? "ok a" : "cancel a")});
    manager.fCloseAll();
    fStep(manager, 2);
  }
  // Without a result function cancel closes all the same.
  edit->fSetResultCallback(nullptr, nullptr);
  fOpen();
  edit->fOnCommand(G_WINDOW_EDITBOX::CANCEL);
  fStep(manager, 2);
  EXPECT_FALSE(manager.fIsOpen("Edit"));
}

TEST_F(WindowEditBox, ReleaseDuringTheOpeningValidatesButGivesNoCommand) {
  // No frame is stepped in this test, so the window is still opening when the release arrives.
  edit->fSetDelay(true, 1.0f);
  manager.fOpenWindow("Edit", false);
  // Set directly, not typed; the error checked below comes from the validation at the release.
  fWidget<ZC_GUI_LINEBOX>(2).fSetText(L"bob");
  // A click on OK while it opens.
  fWidget<ZC_GUI_BUTTON5>(3).fEnable();
  input->fOnMouseMove(512 - 100, 384 + 40);
  manager.fOnMouseMove();
  input->fOnKeyDown(1);
  manager.fOnKeyDown(1);
  input->fUpdate();
  input->fOnKeyUp(1);
  // Called on the window itself, not through the manager, to see its own return code.
  EXPECT_EQ(edit->fOnKeyUp(1), RC_STOP);
  EXPECT_TRUE(log.fTake().empty()) << "no command";
  EXPECT_TRUE(fErrorShown());
  EXPECT_EQ(fTextColor(), kErrorColor);
}

TEST_F(WindowEditBox, MissingControlsAreTolerated) {
  auto* bare = dynamic_cast<G_WINDOW_EDITBOX*>(manager.fFindWindow("Bare"));
  ASSERT_NE(bare, nullptr);
  bare->fSetResultCallback(
      [](void* data, bool ok, const std::wstring& text) {
        // A true ok isn't enough: the text must be empty too, as there is no line box to read.
        static_cast<ZC_EVENT_LOG*>(data)->fAdd(ok && text.empty() ? "ok, empty" : "other");
      },
      &log);
  manager.fOpenWindow("Bare", false);
  fStep(manager, 1);
  // None of these calls finds its control; they have to pass quietly, and OK still gives its
  // result.
  bare->fSetMaxLength(3);
  bare->fSetOkEnabled(true);
  bare->fOnKeyUp(1);
  bare->fOnCommand(G_WINDOW_EDITBOX::OK);
  EXPECT_EQ(log.fTake(), (std::vector<std::string>{"ok, empty"}));
}

}  // namespace
}  // namespace ZAN::test
