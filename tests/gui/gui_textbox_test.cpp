/*
 * Feeds mouse and key input to a text box inside a GUI container, frame by frame, and reads back
 * its text, caret, active flag and drawn quads. The fixture writes and mounts an image and a font,
 * and fBox builds a box from them and hands it to the container. fClickAt and fType press and
 * release over two frames, because input takes effect only in an update. Typing changes the text
 * only after a click has made the box active.
 */
#include "engine/gui/gui_textbox.h"

#include <gtest/gtest.h>

#include <string>

#include "engine/SERVICE/game.h"
#include "engine/resources/repository.h"
#include "support/gui_fixture.h"

namespace ZAN::test {
namespace {

constexpr int AT = 200;  // the box's centre; it is 200 x 40, from x 100 to 300

// Text boxes on a 200 x 40 background in the mono font (line height 20,
// so 20 pixels a character): (200 - 2 x 10) / 20 = 9 characters.
class GuiTextBox : public ZC_GUI_TEST {
 protected:
  void SetUp() override {
    ZC_GUI_TEST::SetUp();
    fWriteImage("field.png", 200, 40);
    fWrite("flat.xml", "<font><common lineHeight=\"0\"/><chars><char id=\"97\" width=\"10\" xadvance=\"10\"/></chars></font>");
    fMount();
  }
  // The XML is released as soon as the box is built, so the constructor has to take all it needs
  // from the font node. The two texture references belong to the box, which gives them back when
  // it is deleted.
  ZC_GUI_TEXTBOX* fBox(int id = 3, const char* fontName = MONO_FONT_XML) {
    const pugi::xml_document* description = zcAPP_REPOSITORY->fGetXml(fontName);
    auto* box = new ZC_GUI_TEXTBOX(id, description->child("font"), zcAPP_REPOSITORY->fGetTexture(MONO_FONT_PAGE),
                                   zcAPP_REPOSITORY->fGetTexture("field.png"));
    zcAPP_REPOSITORY->fReleaseXml(description);
    box->fSetPosition(AT, AT, 0);
    gui->fAddObject(box);
    return box;
  }
  // The update walk reads the input: each step is a frame.
  int fClickAt(int x) {
    fMoveTo(x, AT);
    input->fOnKeyDown(1);
    // The press frame gives the code that callers test. The release gets a frame of its own, so
    // the next click starts with the button up.
    const int code = fCode(fFrame());
    input->fOnKeyUp(1);
    fFrame();
    return code;
  }
  void fType(int key) {
    input->fOnKeyDown(key);
    fFrame();
    input->fOnKeyUp(key);
    fFrame();
  }
};

TEST_F(GuiTextBox, HoldsWhatFitsItsWidth) {
  ZC_GUI_TEXTBOX* box = fBox();
  EXPECT_EQ(box->fGetMaxLength(), 9);
  EXPECT_EQ(fClickAt(AT), GE_PRESS);
  for (int i = 0; i < 12; ++i) fType('A' + i);
  EXPECT_EQ(box->fGetTextNarrow(), "abcdefghi");
  EXPECT_EQ(box->fAppendChar(L'z'), 1);
  box->fSetSpacing(5);
  EXPECT_EQ(box->fGetMaxLength(), 7);
}

TEST_F(GuiTextBox, ClicksPlaceTheCaretAndOutsideDeactivates) {
  ZC_GUI_TEXTBOX* box = fBox();
  box->fSetTextNarrow("abc");
  // Text starts at x 110, so 145 lies 1.75 characters in and gives caret 2. At 290 the caret stops
  // at the text's end, 3, and the miss at 350 leaves it there.
  struct {
    int x;
    int event;
    unsigned caret;
    bool active;
  } const kClicks[] = {{105, GE_PRESS, 0, true}, {145, GE_PRESS, 2, true}, {290, GE_PRESS, 3, true},
                       {350, 0, 3, false}};
  for (const auto& click : kClicks) {
    EXPECT_EQ(fClickAt(click.x), click.event) << click.x;
    EXPECT_EQ(box->fGetCaret(), click.caret) << click.x;
    EXPECT_EQ(box->fIsActive(), click.active) << click.x;
  }
  fType('D');
  EXPECT_EQ(box->fGetTextNarrow(), "abc") << "keys are ignored while inactive";
  // Before "c", one left, a Backspace at "a" and a Delete of "b".
  fClickAt(145);
  fType(37);
  fType(8);
  fType(46);
  EXPECT_EQ(box->fGetTextNarrow(), "c");
  EXPECT_EQ(box->fGetCaret(), 0u);
}

TEST_F(GuiTextBox, CaretShowsTheFirstHalfOfEachSecond) {
  ZC_GUI_TEXTBOX* box = fBox();
  std::vector<bool> shown;
  for (int i = 0; i < 8; ++i) {
    fFrame(0.25f);
    shown.push_back(box->fIsCaretVisible());
  }
  // The frame that reaches the full second keeps what the last one showed.
  const std::vector<bool> expected = {true, false, false, false, true, false, false, false};
  EXPECT_EQ(shown, expected);
}

TEST_F(GuiTextBox, TextsAreTheBoxesOwnAndTheCaretStaysInside) {
  ZC_GUI_TEXTBOX* first = fBox(3);
  ZC_GUI_TEXTBOX* second = fBox(4);
  first->fSetTextNarrow("one\xe9");
  second->fSetTextNarrow("two   ");
  const std::string narrow = first->fGetTextNarrow();
  EXPECT_EQ(second->fGetTextNarrow(), "two   ");
  EXPECT_EQ(narrow, "one\xe9") << "bytes round-trip";
  EXPECT_EQ(first->fGetTextCopy(), L"one\u00e9");
  second->fTrimRight();
  EXPECT_EQ(second->fGetTextCopy(), L"two");
  // Both boxes lie at the same place; the one added first takes the click and the keys.
  fClickAt(290);
  EXPECT_EQ(first->fGetCaret(), 4u);
  first->fSetTextNarrow("x");
  EXPECT_EQ(first->fGetCaret(), 1u);
  fType(8);
  EXPECT_EQ(first->fGetTextNarrow(), "");
  EXPECT_EQ(first->fInsertChar(L'q', 7), 0) << "past the end appends";
  EXPECT_EQ(first->fGetTextCopy(), L"q");
}

TEST_F(GuiTextBox, FontOfNoLineHeightHoldsNothing) {
  ZC_GUI_TEXTBOX* box = fBox(3, "flat.xml");
  EXPECT_EQ(box->fGetMaxLength(), 0);
  EXPECT_EQ(fClickAt(250), GE_PRESS);
  EXPECT_EQ(box->fGetCaret(), 0u);
  box->fSetMarginDivisor(0);
  // A width of 0 is ignored and 200 stays, while the new height is taken.
  box->fSetSize(0, 30);
  EXPECT_EQ(box->fGetWidth(), 200);
  EXPECT_EQ(box->fGetHeight(), 30);
  box->fSetTextNarrow("aa");
  gui->fDraw();
  EXPECT_EQ(fDrawnQuads().size(), 3u * 4u);
}

TEST_F(GuiTextBox, DeletingGivesBothTexturesBack) {
  fBox();
  gui->fRemoveAll();
  EXPECT_EQ(fReferences("field.png"), 0);
  EXPECT_EQ(fReferences(MONO_FONT_PAGE), 0);
}

}  // namespace
}  // namespace ZAN::test
