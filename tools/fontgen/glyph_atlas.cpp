/*
 * Renders characters with FreeType and lays them out on one square page. fBuildAtlas reads the
 * font's metrics, renders the sorted codes into the atlas, then lets fPack try growing pages until
 * one holds them all. Glyphs are appended, so the caller must pass an empty atlas.
 */
#include "glyph_atlas.h"

#include <ft2build.h>
#include FT_FREETYPE_H

#include <algorithm>

namespace {

// Empty pixels around every glyph, so linear filtering never picks up a neighbour.
constexpr int kPadding = 2;

// Fills rows from left to right. On a 64 page, glyphs 20 wide go to x 2 and 24; a third at 46
// would need 46 + 20 + 2 = 68, so it starts a new row. If the first row is 10 high, that row
// begins at y 2 + 10 + 2 = 14.
bool fPack(GlyphAtlas& atlas, int side) {
  int x = kPadding, y = kPadding, rowHeight = 0;
  for (Glyph& glyph : atlas.glyphs) {
    if (x + glyph.width + kPadding > side) {
      x = kPadding;
      y += rowHeight + kPadding;
      rowHeight = 0;
    }
    // Catches a glyph too wide even for an empty row, which wrapping cannot help. A failed try
    // leaves places half set, but the next one sets them all again.
    if (glyph.width + 2 * kPadding > side || y + glyph.height + kPadding > side) return false;
    glyph.x = x;
    glyph.y = y;
    x += glyph.width + kPadding;
    rowHeight = std::max(rowHeight, glyph.height);
  }
  atlas.pageWidth = atlas.pageHeight = side;
  return true;
}

}  // namespace

bool fBuildAtlas(const std::string& ttf, int pixelSize, const std::vector<uint32_t>& codes, GlyphAtlas& atlas,
                 std::string& error) {
  FT_Library library;
  if (FT_Init_FreeType(&library)) {
    error = "cannot start FreeType";
    return false;
  }
  FT_Face face;
  if (FT_New_Face(library, ttf.c_str(), 0, &face) || FT_Set_Pixel_Sizes(face, 0, pixelSize)) {
    error = "cannot open " + ttf;
    // Closing the library also frees a face that opened but refused the size.
    FT_Done_FreeType(library);
    return false;
  }
  atlas.face = std::string(face->family_name ? face->family_name : "") +
               (face->style_name ? std::string(" ") + face->style_name : "");
  atlas.size = pixelSize;
  // FreeType gives these in 64ths of a pixel; the shift rounds down, so 1184 (18.5 pixels) becomes
  // 18.
  atlas.lineHeight = static_cast<int>(face->size->metrics.height >> 6);
  atlas.base = static_cast<int>(face->size->metrics.ascender >> 6);
  std::vector<uint32_t> sorted = codes;
  std::sort(sorted.begin(), sorted.end());
  // unique only drops neighbours, so the sort has to come first; it also gives the atlas its
  // ascending order.
  sorted.erase(std::unique(sorted.begin(), sorted.end()), sorted.end());
  for (uint32_t code : sorted) {
    const FT_UInt index = FT_Get_Char_Index(face, code);
    // Index 0 is the font's glyph for missing characters. A glyph that fails to render is left out
    // the same way.
    if (index == 0 || FT_Load_Glyph(face, index, FT_LOAD_RENDER)) continue;
    const FT_GlyphSlot slot = face->glyph;
    Glyph glyph;
    glyph.code = code;
    glyph.width = static_cast<int>(slot->bitmap.width);
    glyph.height = static_cast<int>(slot->bitmap.rows);
    glyph.xoffset = slot->bitmap_left;
    // bitmap_top counts up from the baseline: with base 20 and top 15, the bitmap starts 5 below
    // the line top.
    glyph.yoffset = atlas.base - slot->bitmap_top;
    glyph.xadvance = static_cast<int>(slot->advance.x >> 6);
    for (int row = 0; row < glyph.height; ++row) {
      // The next load reuses the slot's bitmap, so its pixels are copied now, row by row to drop
      // any padding in the pitch.
      const uint8_t* line = slot->bitmap.buffer + row * slot->bitmap.pitch;
      glyph.coverage.insert(glyph.coverage.end(), line, line + glyph.width);
    }
    atlas.glyphs.push_back(std::move(glyph));
  }
  FT_Done_Face(face);
  FT_Done_FreeType(library);
  // Checked after rendering, so a '?' that was not asked for or failed to render also counts as
  // missing.
  if (std::none_of(atlas.glyphs.begin(), atlas.glyphs.end(), [](const Glyph& g) { return g.code == '?'; })) {
    error = "the face has no '?', which stands in for missing characters";
    return false;
  }
  for (int side = 64; side <= 4096; side *= 2) {
    if (fPack(atlas, side)) return true;
  }
  error = "the glyphs do not fit a 4096 x 4096 page";
  return false;
}
