/*
 * An editable line of text with a blinking caret over a background picture. The first successful
 * fLoadResources, or the constructor given a font, runs fBuild, which creates the sprite, the
 * input area and a chain of transforms: text under area, area under widget. Before that there is
 * no font, and calls that need one do nothing. A primary press sets or clears the active flag; in
 * an active box other keys go to fEdit first and then through fMayType, both working on the shared
 * text and caret. fUpdate only drives the blinking.
 */
#include "engine/gui/gui_linebox.h"

#include <algorithm>

#include "engine/platform/key_codes.h"
#include "engine/gui/gui_fonts.h"
#include "engine/gui/gui_input.h"
#include "engine/gui/gui_textures.h"
#include "engine/platform/timer.h"
#include "engine/render/texture.h"

namespace ZAN {

namespace {

constexpr int FONT_BUFFER = 600;
// The middle row of the hot-spot codes. fSetAlignment folds 0 to 8 onto these by column, so 6
// becomes 3 and 8 becomes 5.
constexpr int ALIGN_LEFT = 3;
constexpr int ALIGN_CENTRE = 4;
constexpr int ALIGN_RIGHT = 5;

}  // namespace

ZC_GUI_LINEBOX::ZC_GUI_LINEBOX(int id, const std::string& backgroundName, const std::string& fontTextureName,
                               const std::string& fontName)
    : ZC_GUI_OBJECT(id),
      backgroundName(backgroundName),
      fontTextureName(fontTextureName),
      fontName(fontName),
      textTransform(std::make_unique<ZS_TRANSFORM3>()) {
  type = GT_LINEBOX;
}

ZC_GUI_LINEBOX::ZC_GUI_LINEBOX(int id, ZS_TEXTURE* background, std::unique_ptr<ZC_BITMAP_FONT> font)
    : ZC_GUI_LINEBOX(id, std::string(), std::string(), std::string()) {
  // fBuild uses the font at once, so without one the box stays unbuilt.
  if (font) fBuild(std::move(font), background);
}

ZC_GUI_LINEBOX::~ZC_GUI_LINEBOX() = default;

void ZC_GUI_LINEBOX::fSetText(const std::wstring& newText) {
  // The text is measured in the font against the input area, so a text set before the box is built
  // is dropped. One that is too long or too wide is refused whole, and the old text and caret
  // stay.
  if (!font || !inputArea) return;
  if (newText.size() > static_cast<size_t>(maxLength)) return;
  if (static_cast<float>(font->fGetLineWidthW(newText.c_str())) > inputArea->width) return;
  text = newText;
  caret = 0;
}

void ZC_GUI_LINEBOX::fClear() {
  text.clear();
  caret = 0;
}

void ZC_GUI_LINEBOX::fSetMaxLength(int length) { maxLength = length == 0 ? UNLIMITED : length; }

void ZC_GUI_LINEBOX::fSetBlinkTime(float seconds) {
  blinkTime = seconds;
  blinkCountdown = seconds;
  caretVisible = true;
}

void ZC_GUI_LINEBOX::fSetMargins(float left, float top, float right, float bottom) {
  marginLeft = left;
  marginTop = top;
  marginRight = right;
  marginBottom = bottom;
  // Before the build the margins are only stored; fBuild calls this method again to apply them.
  if (!inputArea) return;
  inputArea->fSetHeight(background->fGetHeight() - top - bottom);
  inputArea->fSetWidth(background->fGetWidth() - left - right);
  // The area moves by half the difference: on a background 200 wide, margins of 20 left and 10
  // right give a width of 170, shifted by 5.
  areaTransform->position.x = (left - right) / 2.0f;
  areaTransform->position.y = (top - bottom) / 2.0f;
  // The text's starting point depends on the area's width, so it has to be worked out again.
  fSetAlignment(alignment);
}

void ZC_GUI_LINEBOX::fSetAlignment(int code) {
  if (!font || code < 0 || code > 8) return;
  const float halfArea = inputArea ? inputArea->width / 2.0f : 0.0f;
  // For an area 170 wide and a default glyph of 8, the text starts at -81 when left-aligned and at
  // 89 when right-aligned.
  const float halfGlyph = static_cast<float>(font->fGetDefaultGlyphWidth() / 2);
  switch (code % 3) {
    case 0:
      alignment = ALIGN_LEFT;
      textTransform->position.x = -halfArea + halfGlyph;
      break;
    case 2:
      alignment = ALIGN_RIGHT;
      textTransform->position.x = halfArea + halfGlyph;
      break;
    default:
      alignment = ALIGN_CENTRE;
      textTransform->fSetPosition(0.0f, 0.0f, 0.0f);
      break;
  }
}

void ZC_GUI_LINEBOX::fSetCaret(int index) {
  // The text's size is a valid caret index: it stands behind the last character.
  caret = static_cast<unsigned>(std::clamp(index, 0, static_cast<int>(text.size())));
}

void ZC_GUI_LINEBOX::fResetBlink() {
  caretVisible = true;
  blinkCountdown = blinkTime;
}

void ZC_GUI_LINEBOX::fSetColor(const ZS_COLOR& newColor) {
  color = newColor;
  if (font) font->fSetColor(color.fToArgb());
}

ZS_GUI_EVENT_RECORD* ZC_GUI_LINEBOX::fUpdate() {
  // An inactive box hides the caret and freezes the countdown. Once active again, the caret
  // returns when the remaining time has run out or a key resets the blinking.
  if (!active) {
    caretVisible = false;
  } else if (blinkCountdown > 0.0f) {
    blinkCountdown -= zcFRAME_DELTA;
  } else {
    blinkCountdown = blinkTime;
    caretVisible = !caretVisible;
  }
  return nullptr;
}

// True means the key is used up, even when it changed nothing, such as backspace at the start;
// fOnKeyDown then does not treat it as typing.
bool ZC_GUI_LINEBOX::fEdit(int key) {
  switch (key) {
    case KEY_BACKSPACE:
      // The caret steps back first: in "abc" with the caret at 2, index 1 goes, leaving "ac" and
      // the caret at 1.
      if (caret > 0) text.erase(--caret, 1);
      return true;
    case KEY_LEFT:
      if (caret > 0) --caret;
      return true;
    case KEY_RIGHT:
      if (caret < text.size()) ++caret;
      return true;
    case KEY_DELETE:
      if (caret < text.size()) text.erase(caret, 1);
      return true;
    default:
      return false;
  }
}

bool ZC_GUI_LINEBOX::fMayType(int key, wchar_t c) const {
  if (c == 0 || c == KEY_TAB) return false;
  if (text.size() >= static_cast<size_t>(maxLength)) return false;
  if (ZC_INPUT::fIsControlKey(key) || !fIsAllowed(c)) return false;
  // Room for the character twice over keeps the caret inside the area.
  const int advance = font->fGetGlyphAdvance(static_cast<int>(c));
  // In an area of 100 with a text of 80, an advance of 9 needs 98 and is accepted; an advance of
  // 10 needs 100 and is refused.
  return inputArea->width > static_cast<float>(font->fGetLineWidthW(text.c_str()) + 2 * advance);
}

ZS_GUI_EVENT_RECORD* ZC_GUI_LINEBOX::fOnKeyDown() {
  record.event = 0;
  // Handled before the active test, because this press is what gives or takes the focus: one
  // outside the input area, margins included, makes the box inactive.
  if (fGuiKeyWentDown(GUI_PRIMARY_KEY)) {
    active = inputArea && inputArea->fHitTest(fMouseX(), fMouseY());
    if (active) record.event = GE_PRESS;
    return fReport();
  }
  if (!active || !built || !font || zcINPUT == nullptr) return nullptr;
  const int key = zcINPUT->lastKey;
  if (key != 0) {
    fResetBlink();
    if (fEdit(key)) return nullptr;
  }
  // Only the first typed character is used in a call.
  const wchar_t c = zcINPUT->typedChars[0];
  if (fMayType(key, c)) {
    text.insert(caret++, 1, c);
    record.event = GE_CHANGE;
  }
  return fReport();
}

ZS_GUI_EVENT_RECORD* ZC_GUI_LINEBOX::fOnMouseMove() {
  if (!focusOnMove) return nullptr;
  active = true;
  record.event = GE_FOCUS;
  return &record;
}

void ZC_GUI_LINEBOX::fDraw() {
  if (background) background->fDrawWorld();
  if (!font) return;
  ZS_TRANSFORM3* glyphTransform = font->fGetSprite()->fGetTransform();
  // The font's parent and alignment are borrowed for this draw and put back at the end; the parent
  // must be, since it points to a local variable.
  ZS_TRANSFORM3* previousParent = glyphTransform->parent;
  const int previousAlignment = font->alignment;
  ZS_TRANSFORM3 world = textTransform->fGetWorld();
  // The copy already is the world transform, so its parent is cleared to keep the ancestors from
  // being applied again.
  world.parent = nullptr;
  glyphTransform->parent = &world;
  font->alignment = alignment;
  const int x0 = font->fGetAlignOffsetXW(text.c_str());
  const int y = static_cast<int>(-marginBottom);
  // A character the font lacks advances nothing; its glyph shows as '?'.
  int s = 0;
  // One step past the last character, so that a caret at the end is drawn too. With advances of
  // 10, "ab" and the caret at 2, the bar is drawn at x0 + 18.
  for (size_t i = 0; i <= text.size(); ++i) {
    if (i == caret && caretVisible) font->fDrawGlyph('|', x0 + s - 2, y);
    if (i == text.size()) break;
    const int code = static_cast<int>(text[i]);
    font->fDrawGlyph(code, x0 + s, y);
    s += font->fGetGlyphAdvance(code);
  }
  font->alignment = previousAlignment;
  glyphTransform->parent = previousParent;
}

void ZC_GUI_LINEBOX::fBuild(std::unique_ptr<ZC_BITMAP_FONT> newFont, ZS_TEXTURE* backgroundTexture) {
  built = true;
  font = std::move(newFont);
  font->fSetColor(color.fToArgb());
  font->fSetLetterSpacing(0);
  // The sprite comes before the input area, whose size is taken from it.
  background = std::make_unique<ZC_QUAD_SPRITE>(backgroundTexture, transform.get());
  if (backgroundTexture != nullptr) {
    background->fSetSize(static_cast<float>(backgroundTexture->size.x), static_cast<float>(backgroundTexture->size.y));
  }
  background->fSetHotSpot(HS_MID, 0.0f, 0.0f);
  areaTransform = std::make_unique<ZS_TRANSFORM3>(*transform);
  areaTransform->parent = transform.get();
  inputArea = std::make_unique<ZS_HIT_AREA>(ZS_HIT_AREA::SHAPE_RECTANGLE, areaTransform.get(),
                                            background->fGetWidth(), background->fGetHeight());
  textTransform->parent = areaTransform.get();
  // fSetAlignment ignores calls made without a font, so a box starts out left-aligned; fSetMargins
  // then places the text for the final width.
  fSetAlignment(ALIGN_LEFT);
  fSetMargins(marginLeft, marginTop, marginRight, marginBottom);
}

void ZC_GUI_LINEBOX::fLoadResources() {
  if (!built) {
    std::unique_ptr<ZC_BITMAP_FONT> newFont = fLoadGuiFont(fontName, fontTextureName, FONT_BUFFER);
    // The background is acquired only once there is a font. Without one the box stays unbuilt, and
    // the next load tries again.
    if (newFont) fBuild(std::move(newFont), fAcquireGuiTexture(backgroundName));
    return;
  }
  if (background->fGetTexture() == fGuiDefaultTexture()) {
    background->ZC_MESH::fSetTexture(fAcquireGuiTexture(backgroundName));
  }
  if (font && font->fGetTexture() == fGuiDefaultTexture()) font->fSetTexture(fAcquireGuiTexture(fontTextureName));
}

void ZC_GUI_LINEBOX::fReleaseResources() {
  // Only textures are exchanged: the sprite, the font, the text and the caret survive until the
  // next load.
  if (background) background->ZC_MESH::fSetTexture(fGiveBackGuiTexture(background->fGetTexture()));
  if (font) font->fSetTexture(fGiveBackGuiTexture(font->fGetTexture()));
}

}  // namespace ZAN
