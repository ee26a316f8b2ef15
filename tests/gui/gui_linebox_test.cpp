#include "engine/gui/gui_linebox.h"

#include <gtest/gtest.h>

#include <cstdio>
#include <string>
#include <vector>

#include "engine/gui/gui_fonts.h"
#include "engine/gui/gui_textures.h"
#include "gui/drawing_text.h"
#include "support/gui_fixture.h"

namespace ZAN::test {
namespace {

constexpr int AT = 200;  // the box's centre; its background is 100 x 30
constexpr int KEY_SHIFT = 16;

// Every printable glyph 10 wide, but 'w' advances 30 and 'i' 4.
std::string fMixedFontXml() {
  std::string xml = "<font><common lineHeight=\"20\"/><chars>";
  for (int code = 32; code < 127; ++code) {
    const int advance = code == 'w' ? 30 : code == 'i' ? 4 : 10;
    char glyph[160];
    std::snprintf(glyph, sizeof glyph,
                  "<char id=\"%d\" x=\"0\" y=\"0\" width=\"10\" height=\"20\" xoffset=\"0\" yoffset=\"0\" "
                  "xadvance=\"%d\"/>",
                  code, advance);
    xml += glyph;
  }
  return xml + "</chars></font>";
}

// A line box at (200, 200) on a 100 x 30 background: with the default
// margins of 4 its input area is 92 wide.
class GuiLineBox : public ZC_GUI_TEST {
 protected:
  void SetUp() override {
    ZC_GUI_TEST::SetUp();
    fWriteImage("line.png", 100, 30);
    fWrite("mixed.xml", fMixedFontXml());
    fMount();
    box = new ZC_GUI_LINEBOX(4, "line.png", MONO_FONT_PAGE, "mixed.xml");
    box->fSetPosition(AT, AT, 0);
    gui->fAddObject(box);
  }

  void fFocus() {
    gui->fLoadResources();
    fClick(AT, AT);
  }
  ZS_GUI_EVENT_RECORD* fClick(int x, int y) {
    fMoveTo(x, y);
    ZS_GUI_EVENT_RECORD* answer = fPress(1);
    fRelease(1);
    fFrame();
    return answer;
  }
  // A key pressed and let go, then a frame; the press's answer.
  int fKey(int key) {
    const int code = fCode(fPress(key));
    fRelease(key);
    fFrame();
    return code;
  }

  ZC_GUI_LINEBOX* box = nullptr;
};

struct EDIT_CASE {
  const char* what;
  const wchar_t* text;
  int caret;
  std::vector<int> keys;
  const wchar_t* expectText;
  unsigned expectCaret;
  int expectEvent;  // of the last key
  // A negative key is pressed and held.
  const wchar_t* forbidden = L"";
};

const EDIT_CASE kEditCases[] = {
    {"typing into an empty box", L"", 0, {'A'}, L"a", 1, GE_CHANGE},
    {"typing at the caret", L"ac", 1, {'B'}, L"abc", 2, GE_CHANGE},
    {"Shift held types capitals", L"", 0, {-KEY_SHIFT, 'A'}, L"A", 1, GE_CHANGE},
    {"backspace at 0", L"ab", 0, {8}, L"ab", 0, 0},
    {"backspace removes the character before the caret", L"abc", 2, {8}, L"ac", 1, 0},
    {"delete at the end", L"ab", 2, {46}, L"ab", 2, 0},
    {"delete removes the character at the caret", L"abc", 0, {46}, L"bc", 0, 0},
    {"left at 0", L"ab", 0, {37}, L"ab", 0, 0},
    {"right at the end", L"ab", 2, {39}, L"ab", 2, 0},
    {"arrows move within the text", L"ab", 1, {37, 39, 39}, L"ab", 2, 0},
    {"a forbidden character is never typed", L"", 0, {'A', 'B', 'C'}, L"ac", 2, GE_CHANGE, L"b"},
    {"a wide character is refused, a narrow one still fits", L"aaaaaa", 6, {'W', 'I'}, L"aaaaaai", 7, GE_CHANGE},
    {"tab types nothing", L"a", 1, {9}, L"a", 1, 0},
    {"control keys type nothing", L"a", 1, {13, 27, 35, 36, 38, 40, 45}, L"a", 1, 0},
};

TEST_F(GuiLineBox, EditsTheTextAtTheCaret) {
  for (const EDIT_CASE& c : kEditCases) {
    SCOPED_TRACE(c.what);
    gui->fRemoveAll();
    box = new ZC_GUI_LINEBOX(4, "line.png", MONO_FONT_PAGE, "mixed.xml");
    box->fSetPosition(AT, AT, 0);
    gui->fAddObject(box);
    fFocus();
    box->fSetText(c.text);
    box->fSetCaret(c.caret);
    box->fSetForbiddenChars(c.forbidden);
    int event = -1;
    for (int key : c.keys) {
      if (key < 0) {
        fPress(-key);
      } else {
        event = fKey(key);
      }
    }
    if (c.keys.front() < 0) fRelease(-c.keys.front());
    EXPECT_EQ(box->fGetText(), c.expectText);
    EXPECT_EQ(box->fGetCaret(), c.expectCaret);
    EXPECT_EQ(event, c.expectEvent);
  }
}

TEST_F(GuiLineBox, MaximumLengthBoundsTypingAndZeroLiftsIt) {
  fFocus();
  box->fSetText(L"abc");
  box->fSetCaret(3);
  box->fSetMaxLength(3);
  EXPECT_EQ(fKey('D'), 0);
  EXPECT_EQ(box->fGetText(), L"abc");
  box->fSetMaxLength(0);
  EXPECT_EQ(fKey('D'), GE_CHANGE);
  EXPECT_EQ(box->fGetText(), L"abcd");
  // A shorter maximum leaves a longer text as it is.
  box->fSetMaxLength(2);
  EXPECT_EQ(box->fGetText(), L"abcd");
}

TEST_F(GuiLineBox, WidthBoundsTypingToTwiceTheCharacterSpare) {
  fFocus();
  // 92 wide: 70 + 2 x 10 still fits, 80 + 2 x 10 does not.
  for (int i = 0; i < 10; ++i) fKey('A');
  EXPECT_EQ(box->fGetText(), L"aaaaaaaa");
}

TEST_F(GuiLineBox, APressGivesTheFocusAndAPressElsewhereTakesIt) {
  gui->fLoadResources();
  EXPECT_EQ(fKey('A'), 0);
  EXPECT_EQ(fCode(fClick(AT, AT)), GE_PRESS);
  EXPECT_TRUE(box->fIsActive());
  EXPECT_EQ(fKey('A'), GE_CHANGE);
  EXPECT_EQ(fCode(fClick(AT + 200, AT)), 0);
  EXPECT_FALSE(box->fIsActive());
  EXPECT_EQ(fKey('B'), 0);
  EXPECT_EQ(box->fGetText(), L"a");
}

TEST_F(GuiLineBox, SetTextTakesOnlyWhatFitsOnceBuilt) {
  box->fSetText(L"early");
  EXPECT_TRUE(box->fIsEmpty());
  gui->fLoadResources();
  box->fSetMaxLength(5);
  box->fSetText(L"toolong");
  EXPECT_TRUE(box->fIsEmpty());
  box->fSetMaxLength(0);
  box->fSetText(L"wwww");  // 120 wide
  EXPECT_TRUE(box->fIsEmpty());
  box->fSetText(L"name");
  box->fSetCaret(9);
  EXPECT_EQ(box->fGetCaret(), 4u);
  box->fSetText(L"other");
  EXPECT_EQ(box->fGetText(), L"other");
  EXPECT_EQ(box->fGetCaret(), 0u);
}

TEST_F(GuiLineBox, AlignmentTakesEffectOnlyAfterBuilding) {
  box->fSetAlignment(5);
  gui->fLoadResources();
  EXPECT_EQ(box->fGetAlignment(), 3);
  // Left: half a default glyph (20 / 2) in from the area's left edge.
  EXPECT_FLOAT_EQ(box->fGetTextTransform()->position.x, -46 + 10);
  box->fSetAlignment(5);
  EXPECT_EQ(box->fGetAlignment(), 5);
  EXPECT_FLOAT_EQ(box->fGetTextTransform()->position.x, 46 + 10);
  box->fSetAlignment(7);
  EXPECT_EQ(box->fGetAlignment(), 4);
  EXPECT_FLOAT_EQ(box->fGetTextTransform()->position.x, 0);
  box->fSetAlignment(9);
  EXPECT_EQ(box->fGetAlignment(), 4);
}

TEST_F(GuiLineBox, MarginsSizeAndPlaceTheInputArea) {
  gui->fLoadResources();
  box->fSetMargins(10, 2, 6, 4);
  EXPECT_FLOAT_EQ(box->fGetInputArea()->width, 84);
  EXPECT_FLOAT_EQ(box->fGetInputArea()->height, 24);
  EXPECT_FLOAT_EQ(box->fGetInputArea()->transform->position.x, 2);
  EXPECT_FLOAT_EQ(box->fGetInputArea()->transform->position.y, -1);
}

TEST_F(GuiLineBox, CaretBlinksWhileFocusedAndHidesWithout) {
  box->fSetBlinkTime(0.5f);
  fFocus();  // one frame of 0.1 s has passed
  std::vector<bool> shown;
  for (int i = 0; i < 10; ++i) {
    fFrame(0.125f);
    shown.push_back(box->fIsCaretVisible());
  }
  // 0.4 s left: the fourth frame takes it below 0 and the fifth flips it;
  // the phase then runs four frames down to 0 and the fifth flips it back.
  const std::vector<bool> expected = {true, true, true, true, false, false, false, false, false, true};
  EXPECT_EQ(shown, expected);
  fKey('A');
  EXPECT_TRUE(box->fIsCaretVisible());
  fClick(AT + 200, AT);
  EXPECT_FALSE(box->fIsCaretVisible());
}

TEST_F(GuiLineBox, DrawsTheTextWithACharacterItLacksAsQuestionMarkOfNoWidth) {
  fFocus();
  fKey('A');
  // A character outside the font, typed as the pump would give it.
  input->fOnKeyDown(222);
  input->typedChars[0] = L'\u00e9';
  EXPECT_EQ(fCode(gui->fOnKeyDown()), GE_CHANGE);
  fRelease(222);
  fFrame();
  fKey('B');
  EXPECT_EQ(box->fGetText(), L"a\u00e9b");
  fDrawnQuads();
  gui->fDraw();
  const std::vector<ZS_VERTEX> quads = fDrawnQuads();
  // The background, three glyphs and the caret after them.
  ASSERT_EQ(quads.size(), 5u * 4u);
  const float a = quads[4].x;
  EXPECT_FLOAT_EQ(quads[8].x - a, 10);
  EXPECT_FLOAT_EQ(quads[12].x - a, 10);
  EXPECT_FLOAT_EQ(quads[16].x - a, 20 - 2);
}

// Built at once on a background and a font, a line box is the one built by
// name once its window loads it.
TEST_F(GuiLineBox, BuiltOnATextureAndAFontItDrawsAsBuiltByName) {
  gui->fLoadResources();
  ZC_GUI_LINEBOX given(4, fAcquireGuiTexture("line.png"), fLoadGuiFont("mixed.xml", MONO_FONT_PAGE, 600));
  given.fSetPosition(AT, AT, 0);
  for (ZC_GUI_LINEBOX* each : {box, &given}) {
    each->fSetMargins(6, 4, 2, 4);
    each->fSetText(L"wi");
  }
  EXPECT_EQ(given.fGetText(), L"wi") << "built: the text is taken";
  fDraws();
  box->fDraw();
  const std::string byName = fDrawingText(fDraws());
  given.fDraw();
  EXPECT_EQ(fDrawingText(fDraws()), byName);
  EXPECT_EQ(given.fGetInputArea()->width, 92);
}

TEST_F(GuiLineBox, TextIsDrawnInTheFontItIsGiven) {
  gui->fLoadResources();
  box->fSetText(L"wi");
  fDrawnQuads();
  gui->fDraw();
  // The background, the caret before the text, then 'w' and 'i'.
  std::vector<ZS_VERTEX> quads = fDrawnQuads();
  ASSERT_EQ(quads.size(), 4u * 4u);
  EXPECT_FLOAT_EQ(quads[12].x - quads[8].x, 30) << "'w' advances 30 in the first font";
  box->fSetFont(fLoadGuiFont(MONO_FONT_XML, MONO_FONT_PAGE, 600));
  gui->fDraw();
  quads = fDrawnQuads();
  ASSERT_EQ(quads.size(), 4u * 4u);
  EXPECT_FLOAT_EQ(quads[12].x - quads[8].x, 10) << "and 10 in the one given";
}

TEST_F(GuiLineBox, LoadAndReleaseReturnEveryTexture) {
  gui->fLoadResources();
  EXPECT_EQ(fReferences("line.png"), 1);
  EXPECT_EQ(fReferences(MONO_FONT_PAGE), 1);
  gui->fReleaseResources();
  EXPECT_EQ(fReferences("line.png"), 0);
  EXPECT_EQ(fReferences(MONO_FONT_PAGE), 0);
  gui->fLoadResources();
  gui->fLoadResources();
  EXPECT_EQ(fReferences("line.png"), 1);
  gui->fReleaseResources();
  EXPECT_EQ(fReferences(MONO_FONT_PAGE), 0);
}

}  // namespace
}  // namespace ZAN::test
