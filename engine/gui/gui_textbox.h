#pragma once

#include <pugixml.hpp>

#include <memory>
#include <string>

#include "engine/gui/gui_object.h"
#include "engine/gui/hit_area.h"
#include "engine/objects/bitmap_font.h"

namespace ZAN {

// A one-line wide-text field on a background: a click places the caret
// and activates the box, a click elsewhere deactivates it; while active the
// arrows move the caret, Backspace and Delete remove, and the frame's typed
// character goes in at the caret, up to a length that fits the box at the
// font's line height per character. It reads its input in the update, so it
// takes at most one character a frame. Both textures are given back through
// the release slot when the box is deleted.
class ZC_GUI_TEXTBOX : public ZC_GUI_OBJECT {
 public:
  ZC_GUI_TEXTBOX(int id, pugi::xml_node fontDescription, ZS_TEXTURE* fontTexture, ZS_TEXTURE* background);
  // Takes the font over; without one the box has no sprite, hit area or size.
  ZC_GUI_TEXTBOX(int id, ZC_BITMAP_FONT* font, ZS_TEXTURE* background);
  ~ZC_GUI_TEXTBOX() override;

  void fSetSpacing(int pixels);
  // Kept for drawing; the length limit follows at the next change of size.
  void fSetMarginDivisor(int divisor) { marginDivisor = divisor; }
  // Takes the font over.
  void fSetFont(ZC_BITMAP_FONT* newFont);
  ZC_BITMAP_FONT* fGetFont() const { return font.get(); }
  void fSetFontScale(float scale);
  // Handed to the font, which does nothing with it.
  void fSetFontOption(int option) {
    if (font) font->fUnimplemented(option);
  }
  // Every byte one character (0-255), no length limit.
  void fSetTextNarrow(const std::string& bytes);
  // Characters up to 0xFF as that byte, others as '?'.
  std::string fGetTextNarrow() const;
  // A copy of the box's own.
  std::wstring fGetTextCopy() const { return text; }
  void fTrimRight();
  // 1 when the text is full, else 0.
  int fAppendChar(wchar_t c);
  // Past the end appends.
  int fInsertChar(wchar_t c, size_t index);
  // 0 when a character went, else 1.
  int fDeleteChar(bool backspace);
  void fClear();
  int fGetMaxLength() const { return maxLength; }
  unsigned fGetCaret() const { return caret; }
  bool fIsCaretVisible() const { return caretVisible; }

  ZS_GUI_EVENT_RECORD* fUpdate() override;
  void fDraw() override;
  // A 0 keeps that side; the hit area keeps its first size.
  void fSetSize(int w, int h) override;
  float fGetWidth() const override { return background ? background->fGetWidth() : 0.0f; }
  float fGetHeight() const override { return background ? background->fGetHeight() : 0.0f; }

 private:
  void fComputeMaxLength();
  int fMargin() const { return marginDivisor >= 1 ? width / marginDivisor : 0; }
  int fCellWidth() const { return characterWidth + letterSpacing; }
  void fKeepCaretInText();
  void fEditKeys();

  std::wstring text;
  std::unique_ptr<ZC_BITMAP_FONT> font;
  std::unique_ptr<ZC_QUAD_SPRITE> background;
  std::unique_ptr<ZS_HIT_AREA> hitArea;
  int width = 0;
  int height = 0;
  int characterWidth = 0;
  int letterSpacing = 0;
  int maxLength = 0;
  int marginDivisor = 20;
  bool caretVisible = true;
  unsigned caret = 0;
  float blinkTime = 0.0f;
};

}  // namespace ZAN
