/*
 * Runs a single-line text field: the update turns mouse and key state into caret moves, edits and
 * press or click records, and drawing paints the background, the glyphs and a blinking caret.
 * Clicks and the length limit work with a fixed cell, line height plus spacing, so a change of
 * font, spacing or size recomputes the limit. The caret is an index from 0 to the text length, and
 * whatever shortens the text must keep it there.
 */
#include "engine/gui/gui_textbox.h"

#include <algorithm>

#include "engine/platform/key_codes.h"
#include "engine/SERVICE/callback.h"
#include "engine/gui/gui_input.h"
#include "engine/platform/timer.h"
#include "engine/render/texture.h"
#include "engine/text/narrow_wide.h"

namespace ZAN {

namespace {

constexpr int FONT_BUFFER = 600;
constexpr float BLINK_PERIOD = 1.0f;

}  // namespace

ZC_GUI_TEXTBOX::ZC_GUI_TEXTBOX(int id, pugi::xml_node fontDescription, ZS_TEXTURE* fontTexture,
                               ZS_TEXTURE* background)
    : ZC_GUI_TEXTBOX(id, new ZC_BITMAP_FONT(fontDescription, fontTexture, FONT_BUFFER), background) {}

ZC_GUI_TEXTBOX::ZC_GUI_TEXTBOX(int id, ZC_BITMAP_FONT* newFont, ZS_TEXTURE* backgroundTexture)
    : ZC_GUI_OBJECT(id), font(newFont) {
  type = GT_TEXTBOX;
  // Made before the font check because fDraw, fSetSize and the destructor use the background
  // without testing it.
  background = std::make_unique<ZC_QUAD_SPRITE>(backgroundTexture, transform.get());
  if (!font) return;
  if (backgroundTexture != nullptr) {
    width = backgroundTexture->size.x;
    height = backgroundTexture->size.y;
  }
  background->fSetSize(static_cast<float>(width), static_cast<float>(height));
  background->fSetHotSpot(HS_MID, 0.0f, 0.0f);
  characterWidth = font->fGetLineHeight();
  fComputeMaxLength();
  hitArea = std::make_unique<ZS_HIT_AREA>(ZS_HIT_AREA::SHAPE_RECTANGLE, transform.get(), static_cast<float>(width),
                                          static_cast<float>(height));
}

// The body runs before the members are destroyed, so the background and the font can still name
// their textures here.
ZC_GUI_TEXTBOX::~ZC_GUI_TEXTBOX() {
  fFire(zcON_RELEASE_OBJECT, background->fGetTexture());
  if (font) fFire(zcON_RELEASE_OBJECT, font->fGetTexture());
}

// A font of no line height fits no character at all.
void ZC_GUI_TEXTBOX::fComputeMaxLength() {
  // Width 200 and divisor 20 give a margin of 10; with cells of 18 the limit is (200 - 20) / 18 =
  // 10 characters.
  maxLength = fCellWidth() > 0 ? (width - 2 * fMargin()) / fCellWidth() : 0;
}

void ZC_GUI_TEXTBOX::fSetSpacing(int pixels) {
  letterSpacing = pixels;
  fComputeMaxLength();
}

void ZC_GUI_TEXTBOX::fSetFont(ZC_BITMAP_FONT* newFont) {
  font.reset(newFont);
  characterWidth = font ? font->fGetLineHeight() : 0;
  fComputeMaxLength();
}

void ZC_GUI_TEXTBOX::fSetFontScale(float scale) {
  if (font && font->fGetSprite()->fGetTransform()) font->fGetSprite()->fGetTransform()->fSetScale(scale, scale, scale);
}

void ZC_GUI_TEXTBOX::fKeepCaretInText() { caret = std::min<unsigned>(caret, static_cast<unsigned>(text.size())); }

void ZC_GUI_TEXTBOX::fSetTextNarrow(const std::string& bytes) {
  text.clear();
  for (const char byte : bytes) text += static_cast<wchar_t>(static_cast<unsigned char>(byte));
  fKeepCaretInText();
}

std::string ZC_GUI_TEXTBOX::fGetTextNarrow() const { return fNarrowOrMark(text.c_str(), text.size()); }

void ZC_GUI_TEXTBOX::fTrimRight() {
  while (!text.empty() && text.back() == L' ') text.pop_back();
  fKeepCaretInText();
}

int ZC_GUI_TEXTBOX::fAppendChar(wchar_t c) { return fInsertChar(c, text.size()); }

int ZC_GUI_TEXTBOX::fInsertChar(wchar_t c, size_t index) {
  // The clamp at 0 matters because a negative limit cast to size_t would become huge and let the
  // text grow without bound. The caret is left for the caller to move.
  if (text.size() >= static_cast<size_t>(std::max(maxLength, 0))) return 1;
  text.insert(std::min(index, text.size()), 1, c);
  return 0;
}

int ZC_GUI_TEXTBOX::fDeleteChar(bool backspace) {
  if (backspace) {
    if (caret == 0) return 1;
    // With the caret at 3 in "abcd" this removes the c at index 2 and leaves the caret at 2.
    text.erase(--caret, 1);
    return 0;
  }
  if (caret >= text.size()) return 1;
  text.erase(caret, 1);
  return 0;
}

void ZC_GUI_TEXTBOX::fClear() {
  caret = 0;
  text.clear();
}

void ZC_GUI_TEXTBOX::fEditKeys() {
  if (fGuiKeyWentDown(KEY_RIGHT) && caret < text.size() && caret < static_cast<unsigned>(std::max(maxLength, 0))) {
    ++caret;
  }
  if (fGuiKeyWentDown(KEY_LEFT) && caret > 0) --caret;
  if (fGuiKeyWentDown(KEY_BACKSPACE)) fDeleteChar(true);
  if (fGuiKeyWentDown(KEY_DELETE)) fDeleteChar(false);
  const int key = zcINPUT->lastKey;
  if (text.size() >= static_cast<size_t>(std::max(maxLength, 0)) || key == 0 || ZC_INPUT::fIsControlKey(key) ||
      fGuiKeyWentDown(GUI_PRIMARY_KEY) || fGuiKeyWentDown(GUI_SECONDARY_KEY)) {
    return;
  }
  // A key that typed nothing this frame inserts nothing.
  const wchar_t c = zcINPUT->typedChars[0];
  if (c != 0 && fInsertChar(c, caret) == 0) ++caret;
}

ZS_GUI_EVENT_RECORD* ZC_GUI_TEXTBOX::fUpdate() {
  record.event = 0;
  blinkTime += zcFRAME_DELTA;
  // The caret shows while the time is below 0.5 and hides from there up to 1.0; the update that
  // reaches 1.0 only resets the count and leaves the flag as it was.
  if (blinkTime < BLINK_PERIOD / 2.0f) {
    caretVisible = true;
  } else if (blinkTime < BLINK_PERIOD) {
    caretVisible = false;
  } else {
    blinkTime = 0.0f;
  }
  if (zcINPUT == nullptr) return nullptr;
  const bool inside = hitArea && hitArea->fHitTest(fMouseX(), fMouseY());
  if (inside && fGuiKeyWentDown(GUI_PRIMARY_KEY)) {
    active = true;
    record.event = GE_PRESS;
    // The world position is the box's centre, so adding half the width measures from the left
    // edge: centre 300, width 200 and mouse 250 give 50, which with cells of 20 is index 2.
    const int offset = static_cast<int>(fMouseX()) - static_cast<int>(transform->fGetWorld().position.x) + width / 2;
    const int index = fCellWidth() > 0 ? offset / fCellWidth() : 0;
    caret = static_cast<unsigned>(index);
    // Negative counts as past the end.
    if (caret >= text.size()) caret = static_cast<unsigned>(text.size());
    return &record;
  }
  if (inside && fGuiKeyWentUp(GUI_PRIMARY_KEY)) {
    // A press outside has cleared active, so dragging into the box and releasing there gives no
    // click.
    if (!active) return nullptr;
    record.event = GE_CLICK;
    return &record;
  }
  if (!inside && fGuiKeyWentDown(GUI_PRIMARY_KEY)) {
    active = false;
    return nullptr;
  }
  if (active) fEditKeys();
  return nullptr;
}

void ZC_GUI_TEXTBOX::fDraw() {
  background->fDrawWorld();
  if (!font) return;
  const ZS_VECTOR3 at = transform->fGetWorld().position;
  const int y = static_cast<int>(at.y);
  // The first glyph starts one margin in from the left edge: centre 100, width 200 and margin 10
  // give 100 - 90 = 10.
  const float x0 = at.x - static_cast<float>(width / 2 - fMargin());
  const int previousAlignment = font->alignment;
  font->alignment = HS_UL;
  const bool showCaret = active && caretVisible;
  int run = 0;
  for (size_t i = 0; i < text.size(); ++i) {
    const int x = static_cast<int>(x0 + static_cast<float>(run));
    const int code = static_cast<int>(text[i]);
    font->fDrawGlyph(code, x, y);
    if (showCaret && caret == i) font->fDrawGlyph('|', x - 5, y);
    run += font->fGetGlyphAdvance(code) + letterSpacing;
  }
  // The loop draws the caret in front of a glyph, so a caret after the last character, or in an
  // empty text, is drawn here.
  if (showCaret && caret == text.size()) font->fDrawGlyph('|', static_cast<int>(x0 + static_cast<float>(run)) - 5, y);
  font->alignment = previousAlignment;
}

void ZC_GUI_TEXTBOX::fSetSize(int w, int h) {
  if (w != 0) width = w;
  if (h != 0) height = h;
  fComputeMaxLength();
  background->fSetSize(static_cast<float>(width), static_cast<float>(height));
  background->fSetHotSpot(HS_MID, 0.0f, 0.0f);
}

}  // namespace ZAN
