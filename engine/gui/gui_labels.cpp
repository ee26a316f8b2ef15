/*
 * Two text widgets that draw through a bitmap font they own. The narrow one has its font from
 * construction and gives the texture back through a callback when the font is replaced or the
 * widget dies. The wide one stores names and settings, and its first fLoadResources builds the
 * font from them. After that, releasing and loading exchange only the font's texture: a load
 * acquires the named texture again when it finds the default one in the font.
 */
#include "engine/gui/gui_labels.h"

#include "engine/SERVICE/callback.h"
#include "engine/SERVICE/game.h"
#include "engine/gui/gui_textures.h"
#include "engine/resources/repository.h"

namespace ZAN {

namespace {

// The narrow font's buffers: texts are cut to 595 characters.
constexpr int LABEL_BUFFER = 600;

}  // namespace

ZC_GUI_LABEL::ZC_GUI_LABEL(int id, pugi::xml_node description, ZS_TEXTURE* texture, const std::string& text)
    : ZC_GUI_OBJECT(id), text(text), font(std::make_unique<ZC_BITMAP_FONT>(description, texture, LABEL_BUFFER)) {
  type = GT_LABEL;
  font->alignment = HS_MID;
}

ZC_GUI_LABEL::ZC_GUI_LABEL(int id, ZC_BITMAP_FONT* font, const std::string& text)
    : ZC_GUI_OBJECT(id), text(text), font(font) {
  type = GT_LABEL;
}

ZC_GUI_LABEL::~ZC_GUI_LABEL() { fGiveBackFont(); }

void ZC_GUI_LABEL::fGiveBackFont() {
  // The texture has to be read from the font before the reset below deletes it.
  if (font) fFire(zcON_RELEASE_OBJECT, font->fGetTexture());
  font.reset();
}

int ZC_GUI_LABEL::fLoadFont(pugi::xml_node description, ZS_TEXTURE* texture) {
  if (!font) font = std::make_unique<ZC_BITMAP_FONT>();
  const int result = font->fReadXml(description, texture);
  // Only a result above 0 ties the glyphs to the widget; after a failed read the font object stays
  // but its parent is not touched.
  if (result > 0) font->fGetSprite()->fGetTransform()->parent = transform.get();
  return result;
}

void ZC_GUI_LABEL::fSetFont(ZC_BITMAP_FONT* newFont) {
  fGiveBackFont();
  font.reset(newFont);
  // Null is allowed: the label is then left without a font and fDraw draws nothing.
  if (!font) return;
  if (ZS_TRANSFORM3* glyphs = font->fGetSprite()->fGetTransform()) glyphs->parent = transform.get();
  font->alignment = HS_MID;
}

void ZC_GUI_LABEL::fSetScale(float scale) {
  if (font && font->fGetSprite()->fGetTransform()) font->fGetSprite()->fGetTransform()->fSetScale(scale, scale, scale);
}

void ZC_GUI_LABEL::fSetAlignment(int code) {
  if (font) font->alignment = code;
}

void ZC_GUI_LABEL::fDraw() {
  if (!font) return;
  // Glyphs placed on the widget's transform (fLoadFont, fSetFont) start at
  // its origin; otherwise at its world position.
  ZS_TRANSFORM3* glyphs = font->fGetSprite()->fGetTransform();
  ZS_VECTOR3 at;
  if (glyphs != nullptr && glyphs->parent != transform.get()) at = transform->fGetWorld().position;
  // Through the font's buffer, which cuts it; "%s" keeps the text literal.
  font->fPrint(static_cast<int>(at.x), static_cast<int>(at.y), "%s", text.c_str());
}

ZC_GUI_WLABEL::ZC_GUI_WLABEL(int id, const std::string& fontName, const std::string& fontTextureName,
                             const std::wstring& text)
    : ZC_GUI_OBJECT(id), text(text), fontName(fontName), fontTextureName(fontTextureName) {
  type = GT_WLABEL;
}

// Marking the font as built keeps fLoadResources from replacing the given font with one built from
// the empty names.
ZC_GUI_WLABEL::ZC_GUI_WLABEL(int id, ZC_BITMAP_FONT* font, const std::wstring& text)
    : ZC_GUI_OBJECT(id), text(text), font(font), fontBuilt(true) {
  type = GT_WLABEL;
}

ZC_GUI_WLABEL::ZC_GUI_WLABEL(int id) : ZC_GUI_OBJECT(id) { type = GT_WLABEL; }

void ZC_GUI_WLABEL::fSetColor(const ZS_COLOR& newColor) {
  color = newColor;
  if (font) font->fSetColor(color.fToArgb());
}

void ZC_GUI_WLABEL::fSetLetterSpacing(int pixels) {
  letterSpacing = pixels;
  if (font) font->fSetLetterSpacing(pixels);
}

void ZC_GUI_WLABEL::fSetLineSpacing(int pixels) {
  lineSpacing = pixels;
  if (font) font->fSetLineSpacing(pixels);
}

void ZC_GUI_WLABEL::fDraw() {
  if (font) font->fDrawInTransform(transform.get(), alignment, text.c_str());
}

float ZC_GUI_WLABEL::fGetWidth() const {
  return font ? static_cast<float>(font->fGetLineWidthW(text.c_str())) : 0.0f;
}

float ZC_GUI_WLABEL::fGetHeight() const { return font ? static_cast<float>(font->fGetLineHeight()) : 0.0f; }

void ZC_GUI_WLABEL::fBuildFont() {
  // Set before the outcome is known, so a missing description is looked up once; later loads find
  // no font and leave the widget blank.
  fontBuilt = true;
  ZS_TEXTURE* texture = fAcquireGuiTexture(fontTextureName);
  const pugi::xml_document* description = zcAPP_REPOSITORY ? zcAPP_REPOSITORY->fGetXml(fontName) : nullptr;
  if (description == nullptr) {
    // No font will hold the texture: it goes straight back.
    fGiveBackGuiTexture(texture);
    return;
  }
  // The buffer size follows the text held at this moment: 11 characters give 12.
  font = std::make_unique<ZC_BITMAP_FONT>(description->child("font"), texture, static_cast<int>(text.size()) + 1);
  font->fSetColor(color.fToArgb());
  font->fSetLetterSpacing(letterSpacing);
  font->fSetLineSpacing(lineSpacing);
  // Given back only now, because the node handed to the font's constructor is a handle into this
  // document.
  zcAPP_REPOSITORY->fReleaseXml(description);
}

void ZC_GUI_WLABEL::fLoadResources() {
  if (!fontBuilt) {
    fBuildFont();
  } else if (font && font->fGetTexture() == fGuiDefaultTexture()) {
    font->fSetTexture(fAcquireGuiTexture(fontTextureName));
  }
  // fSetScale only stores its value, so a new scale reaches the glyphs at the next load.
  if (font && font->fGetSprite()->fGetTransform()) font->fGetSprite()->fGetTransform()->fSetScale(scale, scale, scale);
}

void ZC_GUI_WLABEL::fReleaseResources() {
  // A font already on the default texture is skipped, so the default itself is not given back.
  if (font && font->fGetTexture() != fGuiDefaultTexture()) font->fSetTexture(fGiveBackGuiTexture(font->fGetTexture()));
}

}  // namespace ZAN
