#pragma once

#include <pugixml.hpp>

#include <cstddef>
#include <map>
#include <memory>
#include <vector>

#include "engine/objects/quad_sprite.h"
#include "engine/text/wide_format.h"

namespace ZAN {

struct ZS_TEXTURE;

// One glyph of a bitmap font: its rectangle on the page as texture
// coordinates, and its metrics in pixels.
struct ZS_GLYPH {
  int code = 0;
  float left = 0.0f;
  float top = 0.0f;
  float right = 0.0f;
  float bottom = 0.0f;
  int width = 0;
  int height = 0;
  int xoffset = 0;
  int yoffset = 0;
  int xadvance = 0;
};

// A narrow format written in the program's own code. Texts from data (the
// string table above all) can never be one, so they never reach a printf
// conversion: they are drawn as they stand or formatted by fPrintW, whose
// formatter checks every argument's kind.
class ZS_CODE_FORMAT {
 public:
  template <size_t N>
  consteval ZS_CODE_FORMAT(const char (&literal)[N]) : text(literal) {}  // NOLINT: converts literals only
  const char* fGetText() const { return text; }

 private:
  const char* text;
};

// Draws text from a bitmap font: one page texture and the glyphs of a BMFont
// XML description, drawn one by one through a single quad. Wide (UTF-16)
// and narrow (8-bit) texts, several lines, nine alignments, extra letter
// and line spacing, a colour and the glyph quad's scale and parent.
class ZC_BITMAP_FONT {
 public:
  // 0..8, the anchor numbering; callers set it before drawing.
  int alignment = 0;

  // Buffers of at least 600 characters, then fReadXml.
  ZC_BITMAP_FONT(pugi::xml_node font, ZS_TEXTURE* texture, int bufferSize);
  // An empty font for the fLoad forms.
  ZC_BITMAP_FONT();
  ~ZC_BITMAP_FONT();
  ZC_BITMAP_FONT(const ZC_BITMAP_FONT&) = delete;
  ZC_BITMAP_FONT& operator=(const ZC_BITMAP_FONT&) = delete;

  // Capacity := size, at least 600; both buffers empty. 1.
  int fAllocBuffers(int size);
  // The description with the texture as its page: -1 when it holds no glyph.
  int fReadXml(pugi::xml_node font, ZS_TEXTURE* texture);
  // The same on the page the glyph quad already shows, whose size is given
  // by "scaleW" and "scaleH"; the alignment stays.
  int fReadXmlScaled(pugi::xml_node font);
  int fLoad(pugi::xml_node font, ZS_TEXTURE* texture, int bufferSize);
  // The page is an atlas frame.
  int fLoad(pugi::xml_node font, const ZS_ATLAS_FRAME* frame, int bufferSize);

  void fSetColor(uint32_t argb) { glyphSprite->fSetColor(argb); }
  int fGetLineHeight() const { return lineHeight; }
  // The width that monospace measures give every glyph.
  int fGetDefaultGlyphWidth() const { return defaultGlyphWidth; }
  ZC_QUAD_SPRITE* fGetSprite() { return glyphSprite.get(); }
  ZS_TEXTURE* fGetTexture() const { return glyphSprite ? glyphSprite->fGetTexture() : nullptr; }
  void fSetTexture(ZS_TEXTURE* texture) { glyphSprite->ZC_MESH::fSetTexture(texture); }
  void fSetLetterSpacing(int pixels) { letterSpacing = pixels; }
  void fSetLineSpacing(int pixels) { lineSpacing = pixels; }
  int fGetGlyphCount() const { return glyphCount; }

  const ZS_GLYPH* fGetFirstGlyph() const;
  // That code's glyph, else '?', else null.
  const ZS_GLYPH* fFindGlyph(int code) const;
  // The font draws the code with a glyph of its own, not the stand-in.
  bool fHasGlyph(int code) const { return glyphs.count(code) != 0; }
  // Of exactly that code; 0 without it.
  int fGetGlyphAdvance(int code) const;
  // The glyph's top left (before its offsets) at (x, y); its advance, 0
  // when nothing was drawn.
  int fDrawGlyph(int code, int x, int y);

  // Width of the first line: advances and letter spacing, scaled; characters
  // without a glyph add nothing.
  int fGetLineWidthW(const wchar_t* text) const;
  // Width of the first line: glyph widths and letter spacing, unscaled; a
  // byte without a glyph makes it 0.
  int fGetLineWidth(const char* text) const;
  int fGetMonospaceWidthW(const wchar_t* text) const;
  int fGetAlignOffsetXW(const wchar_t* text) const;
  int fGetAlignOffsetX(const char* text) const;
  int fGetAlignOffsetYW(const wchar_t* text) const;
  int fGetAlignOffsetY(const char* text) const;
  static int fCountLinesW(const wchar_t* text);
  static int fCountLines(const char* text);
  static int fLineLength(const char* text);

  void fDrawTextW(int x, int y, const wchar_t* text);
  // Bytes above 127 have no glyph and are drawn as '?'.
  void fDrawText(int x, int y, const char* text);
  // Formats into the wide buffer (cut to fit) and draws what it wrote.
  template <class... T>
  void fPrintW(int x, int y, const wchar_t* format, const T&... arguments) {
    if (wideBuffer.empty()) return;
    const ZS_FORMAT_ARGUMENT list[] = {ZS_FORMAT_ARGUMENT(arguments)..., ZS_FORMAT_ARGUMENT()};
    if (fFormatWideV(wideBuffer.data(), capacity, format, list, sizeof...(T)) > 0) {
      fDrawTextW(x, y, wideBuffer.data());
    }
  }
  // Formats into the narrow buffer (cut to capacity - 4 bytes) and draws it.
  template <class... T>
  void fPrint(int x, int y, ZS_CODE_FORMAT format, T... arguments) {
    fFormatNarrow(format.fGetText(), arguments...);
    fDrawText(x, y, narrowBuffer.empty() ? "" : narrowBuffer.data());
  }
  // The text at (0, 0) of the transform's world form, with that alignment.
  void fDrawInTransform(const ZS_TRANSFORM3* transform, int textAlignment, const wchar_t* text);
  // The whole page at the glyph quad's current size and place.
  void fDrawPage();
  void fSetSpriteHotSpot(int kind) { glyphSprite->fSetHotSpot(kind, 0, 0); }
  int fUnimplemented(int) { return -1; }

 private:
  // Drops the glyphs and reads those of the element "chars".
  void fReadGlyphs(pugi::xml_node font, float pageWidth, float pageHeight);
  float fScaleX() const;
  float fScaleY() const;
  void fFormatNarrow(const char* format, ...);

  std::unique_ptr<ZC_QUAD_SPRITE> glyphSprite;
  int glyphCount = 0;
  int letterSpacing = 0;
  int lineSpacing = 0;
  int lineHeight = 0;
  int defaultGlyphWidth = 0;
  std::map<int, ZS_GLYPH> glyphs;
  std::vector<char> narrowBuffer;
  std::vector<wchar_t> wideBuffer;
  float pageWidth = 0.0f;
  float pageHeight = 0.0f;
  int capacity = 0;
};

}  // namespace ZAN
