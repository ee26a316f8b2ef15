#pragma once

#include <climits>
#include <memory>
#include <string>

#include "engine/gui/gui_object.h"
#include "engine/gui/hit_area.h"
#include "engine/math/color.h"
#include "engine/objects/bitmap_font.h"

namespace ZAN {

// The one-line text entry: a background picture with an input area inside
// its margins, a wide text in a bitmap font and a blinking caret. A press of
// the primary button over the input area gives it the focus (the active
// flag), a press elsewhere takes it away. With the focus it types the
// frame's character at the caret, bounded by a maximum length, forbidden
// characters and the area's width, and edits with Backspace, Delete and the
// left and right arrows. Only an insertion reports (GE_CHANGE).
// The font, background and input area exist from the first resource load.
class ZC_GUI_LINEBOX : public ZC_GUI_OBJECT {
 public:
  static constexpr int UNLIMITED = INT_MAX;

  ZC_GUI_LINEBOX(int id, const std::string& backgroundName, const std::string& fontTextureName,
                 const std::string& fontName);
  // Built at once on that background (not owned) with that font (taken
  // over); without a font nothing is built.
  ZC_GUI_LINEBOX(int id, ZS_TEXTURE* background, std::unique_ptr<ZC_BITMAP_FONT> font);
  ~ZC_GUI_LINEBOX() override;

  // Taken only once built, within the maximum length and when its first
  // line fits the input area; the caret then goes to 0.
  void fSetText(const std::wstring& newText);
  const std::wstring& fGetText() const { return text; }
  bool fIsEmpty() const { return text.empty(); }
  void fClear();
  // 0 means unlimited; a longer text already there stays.
  void fSetMaxLength(int length);
  int fGetMaxLength() const { return maxLength; }
  void fSetForbiddenChars(const std::wstring& characters) { forbidden = characters; }
  const std::wstring& fGetForbiddenChars() const { return forbidden; }
  bool fIsAllowed(wchar_t c) const { return forbidden.find(c) == std::wstring::npos; }
  void fSetBlinkTime(float seconds);
  // Left, top, right, bottom distances of the input area from the
  // background's edges; once built they size and place the area again.
  void fSetMargins(float left, float top, float right, float bottom);
  void fSetMarginsAll(float margin) { fSetMargins(margin, margin, margin, margin); }
  // A hot-spot code: its column gives left (3), centre (4) or right (5).
  // Nothing before the font exists or above 8.
  void fSetAlignment(int code);
  int fGetAlignment() const { return alignment; }
  // Clamped to 0 .. the text's length.
  void fSetCaret(int index);
  unsigned fGetCaret() const { return caret; }
  void fSetCaretVisible(bool on) { caretVisible = on; }
  bool fIsCaretVisible() const { return caretVisible; }
  void fResetBlink();
  void fSetFocusOnMove(bool on) { focusOnMove = on; }
  void fSetColor(const ZS_COLOR& newColor);
  // The font the text is drawn in from now on (taken over).
  void fSetFont(std::unique_ptr<ZC_BITMAP_FONT> newFont) { font = std::move(newFont); }
  ZC_BITMAP_FONT* fGetFont() const { return font.get(); }
  const ZS_HIT_AREA* fGetInputArea() const { return inputArea.get(); }
  const ZS_TRANSFORM3* fGetTextTransform() const { return textTransform.get(); }

  // The blink while focused; the caret hidden without the focus.
  ZS_GUI_EVENT_RECORD* fUpdate() override;
  ZS_GUI_EVENT_RECORD* fOnKeyDown() override;
  ZS_GUI_EVENT_RECORD* fOnMouseMove() override;
  void fDraw() override;
  float fGetWidth() const override { return background ? background->fGetWidth() : 0.0f; }
  float fGetHeight() const override { return background ? background->fGetHeight() : 0.0f; }
  void fLoadResources() override;
  void fReleaseResources() override;

 private:
  void fBuild(std::unique_ptr<ZC_BITMAP_FONT> newFont, ZS_TEXTURE* backgroundTexture);
  // Backspace, Delete and the arrows; false for any other key.
  bool fEdit(int key);
  bool fMayType(int key, wchar_t c) const;

  float marginLeft = 4.0f;
  float marginTop = 4.0f;
  float marginRight = 4.0f;
  float marginBottom = 4.0f;
  std::wstring text;
  std::wstring forbidden;
  std::unique_ptr<ZS_HIT_AREA> inputArea;
  std::unique_ptr<ZC_BITMAP_FONT> font;
  std::unique_ptr<ZC_QUAD_SPRITE> background;
  std::string backgroundName;
  std::string fontTextureName;
  std::string fontName;
  ZS_COLOR color;
  // A copy of the widget's transform at building, nested in it: it keeps
  // the pivot the centred background gave the widget.
  std::unique_ptr<ZS_TRANSFORM3> areaTransform;
  std::unique_ptr<ZS_TRANSFORM3> textTransform;
  int alignment = 3;
  unsigned caret = 0;
  int maxLength = UNLIMITED;
  bool caretVisible = true;
  bool focusOnMove = false;
  float blinkTime = 0.5f;
  float blinkCountdown = 0.5f;
  bool built = false;
};

}  // namespace ZAN
