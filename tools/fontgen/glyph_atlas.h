#pragma once

#include <cstdint>
#include <string>
#include <vector>

// Glyphs rendered from a TrueType face and packed onto one page.
struct Glyph {
  uint32_t code = 0;
  int x = 0, y = 0;            // place on the page
  int width = 0, height = 0;   // bitmap size
  int xoffset = 0, yoffset = 0;  // from the pen to the bitmap's top left, y down from the line top
  int xadvance = 0;
  std::vector<uint8_t> coverage;  // width x height, row by row
};

struct GlyphAtlas {
  std::string face;
  int size = 0;
  int lineHeight = 0;
  int base = 0;
  int pageWidth = 0, pageHeight = 0;
  std::vector<Glyph> glyphs;  // ascending by code
};

// Renders every code the face has (codes it lacks are left out, except that
// '?' must exist) and packs them row by row onto the smallest square
// power-of-two page that holds them. Returns false with a message on error.
bool fBuildAtlas(const std::string& ttf, int pixelSize, const std::vector<uint32_t>& codes, GlyphAtlas& atlas,
                 std::string& error);
