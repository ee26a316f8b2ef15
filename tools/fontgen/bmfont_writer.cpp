/*
 * Writes a packed atlas to disk as two files: the XML that tells where each glyph lies, and the
 * PNG page that holds the pixels. Both functions only read the atlas, so it must already be
 * packed, with page size and glyph places set. They can run in either order, and each returns
 * false when its output fails.
 */
#include "bmfont_writer.h"

#include <SDL.h>
#include <SDL_image.h>

#include <fstream>

namespace {

// Makes text fit for a double-quoted XML attribute. The result is a separate string, so the "&" of
// an added entity is never escaped again: A&B becomes A&amp;B. A ">" may stand as it is in an
// attribute.
std::string fEscape(const std::string& text) {
  std::string out;
  for (char c : text) {
    switch (c) {
      case '&': out += "&amp;"; break;
      case '"': out += "&quot;"; break;
      case '<': out += "&lt;"; break;
      default: out += c;
    }
  }
  return out;
}

}  // namespace

bool fWriteBmfontXml(const GlyphAtlas& atlas, const std::string& pageFile, const std::string& path) {
  // If the file cannot be opened, the stream stays failed and the writes below do nothing, so the
  // test at the end covers that case too.
  std::ofstream out(path);
  out << "<?xml version=\"1.0\"?>\n<font>\n";
  out << "  <info face=\"" << fEscape(atlas.face) << "\" size=\"" << atlas.size << "\" unicode=\"1\"/>\n";
  out << "  <common lineHeight=\"" << atlas.lineHeight << "\" base=\"" << atlas.base << "\" scaleW=\""
      << atlas.pageWidth << "\" scaleH=\"" << atlas.pageHeight << "\" pages=\"1\" packed=\"0\"/>\n";
  out << "  <pages>\n    <page id=\"0\" file=\"" << fEscape(pageFile) << "\"/>\n  </pages>\n";
  out << "  <chars count=\"" << atlas.glyphs.size() << "\">\n";
  for (const Glyph& g : atlas.glyphs) {
    out << "    <char id=\"" << g.code << "\" x=\"" << g.x << "\" y=\"" << g.y << "\" width=\"" << g.width
        << "\" height=\"" << g.height << "\" xoffset=\"" << g.xoffset << "\" yoffset=\"" << g.yoffset
        << "\" xadvance=\"" << g.xadvance << "\" page=\"0\" chnl=\"15\"/>\n";
  }
  out << "  </chars>\n</font>\n";
  return static_cast<bool>(out);
}

bool fWritePagePng(const GlyphAtlas& atlas, const std::string& path) {
  // RGBA32 puts the bytes in memory as red, green, blue, alpha on any byte order, so offset 3 is
  // the alpha in both loops below.
  SDL_Surface* page = SDL_CreateRGBSurfaceWithFormat(0, atlas.pageWidth, atlas.pageHeight, 32, SDL_PIXELFORMAT_RGBA32);
  if (!page) return false;
  auto* pixels = static_cast<uint8_t*>(page->pixels);
  for (int y = 0; y < atlas.pageHeight; ++y) {
    for (int x = 0; x < atlas.pageWidth; ++x) {
      // Rows are stepped by pitch, which may be more than width times 4.
      uint8_t* pixel = pixels + y * page->pitch + x * 4;
      pixel[0] = pixel[1] = pixel[2] = 255;
      pixel[3] = 0;
    }
  }
  for (const Glyph& g : atlas.glyphs) {
    for (int row = 0; row < g.height; ++row) {
      for (int column = 0; column < g.width; ++column) {
        // Only alpha is written, leaving the white in place. For a glyph at x 10, column 1 lands
        // on byte 11 * 4 + 3 = 47 of its row.
        pixels[(g.y + row) * page->pitch + (g.x + column) * 4 + 3] = g.coverage[row * g.width + column];
      }
    }
  }
  const bool written = IMG_SavePNG(page, path.c_str()) == 0;
  SDL_FreeSurface(page);
  return written;
}
