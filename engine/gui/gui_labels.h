#pragma once

#include <pugixml.hpp>

#include <memory>
#include <string>

#include "engine/gui/gui_object.h"
#include "engine/math/color.h"
#include "engine/objects/bitmap_font.h"
#include "engine/objects/hot_spot.h"

namespace ZAN {

// A fixed narrow text in a bitmap font, drawn literally byte by byte (bytes
// above 127 show as '?'; at most the first 595 characters). The font and its
// texture are held from construction to destruction.
class ZC_GUI_LABEL : public ZC_GUI_OBJECT {
 public:
  // The font from the description and the texture (taken over), aligned centred.
  ZC_GUI_LABEL(int id, pugi::xml_node font, ZS_TEXTURE* texture, const std::string& text);
  // Takes the font over as it is.
  ZC_GUI_LABEL(int id, ZC_BITMAP_FONT* font, const std::string& text);
  // Gives the font's texture back (through zcON_RELEASE_OBJECT) and deletes the font.
  ~ZC_GUI_LABEL() override;

  ZC_BITMAP_FONT* fGetFont() const { return font.get(); }
  // Reads the description into the font; on success its glyphs are placed
  // on the widget's transform. The result of the read.
  int fLoadFont(pugi::xml_node description, ZS_TEXTURE* texture);
  // Takes the font over, placed on the widget's transform and centred; the
  // old font's texture is given back.
  void fSetFont(ZC_BITMAP_FONT* newFont);
  void fSetScale(float scale);
  void fSetAlignment(int code);
  const std::string& fGetText() const { return text; }

  // At the widget's world position with the font's alignment.
  void fDraw() override;

 private:
  // The font's texture back to the repository, the font deleted.
  void fGiveBackFont();

  std::string text;
  std::unique_ptr<ZC_BITMAP_FONT> font;
};

// A wide text in a bitmap font: the text that windows localise and change
// at run time. The font is built by the first resource load from the
// description and texture names; until then, or without a description, it
// draws nothing and measures 0.
class ZC_GUI_WLABEL : public ZC_GUI_OBJECT {
 public:
  ZC_GUI_WLABEL(int id, const std::string& fontName, const std::string& fontTextureName, const std::wstring& text);
  // Takes the font over as it is.
  ZC_GUI_WLABEL(int id, ZC_BITMAP_FONT* font, const std::wstring& text);
  explicit ZC_GUI_WLABEL(int id);

  void fSetText(const std::wstring& newText) { text = newText; }
  const std::wstring& fGetText() const { return text; }
  bool fIsEmpty() const { return text.empty(); }
  // The values below are kept for the font and set on it once it exists.
  void fSetColor(const ZS_COLOR& newColor);
  void fSetLetterSpacing(int pixels);
  void fSetLineSpacing(int pixels);
  void fSetScale(float newScale) { scale = newScale; }
  void fSetAlignment(int code) { alignment = code; }
  int fGetAlignment() const { return alignment; }
  // Read from layouts and kept; nothing uses it.
  void fSetTextId(int id) { textId = id; }
  int fGetTextId() const { return textId; }
  ZC_BITMAP_FONT* fGetFont() const { return font.get(); }
  const std::string& fGetFontName() const { return fontName; }

  // Lines split at line feeds, placed on the widget's world transform.
  void fDraw() override;
  // The first line's width in the font.
  float fGetWidth() const override;
  float fGetHeight() const override;
  void fLoadResources() override;
  void fReleaseResources() override;

 private:
  void fBuildFont();

  std::wstring text;
  std::string fontName;
  std::string fontTextureName;
  ZS_COLOR color;
  int alignment = HS_MID;
  std::unique_ptr<ZC_BITMAP_FONT> font;
  float scale = 1.0f;
  bool fontBuilt = false;
  int letterSpacing = 0;
  int lineSpacing = 0;
  int textId = 0;
};

}  // namespace ZAN
