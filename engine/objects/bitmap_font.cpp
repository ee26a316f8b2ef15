/*
 * Builds a table of glyphs from a BMFont description and draws text by sending one quad per
 * character, each showing its part of the page. Loading fixes the page size before the glyphs are
 * read, because their pixel rectangles are divided by it at once. The text methods ask the
 * measuring methods for one horizontal offset per line and one vertical offset per text, then move
 * a pen by the advance fDrawGlyph returns. Alignment and spacing are read during the call, so they
 * must be set before it. Wide and narrow texts take separate paths with different width rules.
 */
#include "engine/objects/bitmap_font.h"

#include <algorithm>
#include <cstdarg>
#include <cstdio>
#include <cwchar>

#include "engine/math/transform.h"
#include "engine/render/texture.h"

namespace ZAN {

namespace {

constexpr int MIN_CAPACITY = 600;
constexpr int QUESTION_MARK = 63;

// Column of an anchor in the 0..8 numbering: 0 leaves a line at x, 1 centres it, 2 ends it at x.
// Anchor 4 gives 4 % 3 = 1. A value outside the range counts as column 0.
int fHorizontalGroup(int kind) { return kind >= HS_UL && kind <= HS_DR ? kind % 3 : 0; }

}  // namespace

ZC_BITMAP_FONT::ZC_BITMAP_FONT(pugi::xml_node font, ZS_TEXTURE* texture, int bufferSize) {
  fAllocBuffers(bufferSize);
  fReadXml(font, texture);
}

ZC_BITMAP_FONT::ZC_BITMAP_FONT() : glyphSprite(std::make_unique<ZC_QUAD_SPRITE>()) {}

ZC_BITMAP_FONT::~ZC_BITMAP_FONT() = default;

int ZC_BITMAP_FONT::fAllocBuffers(int size) {
  capacity = std::max(MIN_CAPACITY, size);
  narrowBuffer.assign(static_cast<size_t>(capacity), '\0');
  wideBuffer.assign(static_cast<size_t>(capacity), L'\0');
  return 1;
}

void ZC_BITMAP_FONT::fReadGlyphs(pugi::xml_node font, float width, float height) {
  glyphs.clear();
  glyphCount = 0;
  // The first element is taken whatever its name; after it only siblings named "char" are read.
  pugi::xml_node first = font.child("chars").first_child();
  while (first && first.type() != pugi::node_element) first = first.next_sibling();
  for (pugi::xml_node node = first; node; node = node.next_sibling("char")) {
    ZS_GLYPH glyph;
    glyph.code = node.attribute("id").as_int();
    const int x = node.attribute("x").as_int();
    const int y = node.attribute("y").as_int();
    glyph.width = node.attribute("width").as_int();
    glyph.height = node.attribute("height").as_int();
    glyph.xoffset = node.attribute("xoffset").as_int();
    glyph.yoffset = node.attribute("yoffset").as_int();
    glyph.xadvance = node.attribute("xadvance").as_int();
    // Texture coordinates are fractions of the page: x 64 and width 32 on a page 256 wide give
    // left 0.25 and right 0.375.
    glyph.left = static_cast<float>(x) / width;
    glyph.top = static_cast<float>(y) / height;
    glyph.right = static_cast<float>(x + glyph.width) / width;
    glyph.bottom = static_cast<float>(y + glyph.height) / height;
    // A repeated id replaces the earlier glyph but is still counted, so glyphCount is the number
    // of elements read.
    glyphs[glyph.code] = glyph;
    ++glyphCount;
  }
}

int ZC_BITMAP_FONT::fReadXml(pugi::xml_node font, ZS_TEXTURE* texture) {
  lineHeight = font.child("common").attribute("lineHeight").as_int();
  // The page is the texture given: the description's "pages" are not read.
  glyphSprite = std::make_unique<ZC_QUAD_SPRITE>();
  glyphSprite->fSetTransform(nullptr);
  if (texture != nullptr) {
    glyphSprite->fSetTexture(texture, glyphSprite->fGetTransform());
    pageWidth = static_cast<float>(texture->size.x);
    pageHeight = static_cast<float>(texture->size.y);
  }
  // Must follow the block above, which takes the page size from the texture itself and not from
  // the description.
  fReadGlyphs(font, pageWidth, pageHeight);
  if (glyphs.empty()) return -1;
  defaultGlyphWidth = 20;
  glyphSprite->fSetHotSpot(HS_MID, 0, 0);
  alignment = 0;
  return 1;
}

int ZC_BITMAP_FONT::fReadXmlScaled(pugi::xml_node font) {
  const pugi::xml_node common = font.child("common");
  lineHeight = common.attribute("lineHeight").as_int();
  pageWidth = static_cast<float>(common.attribute("scaleW").as_int());
  pageHeight = static_cast<float>(common.attribute("scaleH").as_int());
  fReadGlyphs(font, pageWidth, pageHeight);
  if (glyphs.empty()) return -1;
  // The map is sorted by code, so this is the width of the glyph with the lowest code, where
  // fReadXml sets a fixed 20.
  defaultGlyphWidth = glyphs.begin()->second.width;
  glyphSprite->fSetHotSpot(HS_MID, 0, 0);
  return 1;
}

int ZC_BITMAP_FONT::fLoad(pugi::xml_node font, ZS_TEXTURE* texture, int bufferSize) {
  glyphSprite->fSetTexture(texture, nullptr);
  fAllocBuffers(bufferSize);
  // Reads only metrics and page size, so the texture set above stays. The result is dropped: 1
  // comes back even when no glyph was read, and fGetGlyphCount tells the difference.
  fReadXmlScaled(font);
  return 1;
}

int ZC_BITMAP_FONT::fLoad(pugi::xml_node font, const ZS_ATLAS_FRAME* frame, int bufferSize) {
  glyphSprite->fSetAtlasFrame(frame, nullptr);
  fAllocBuffers(bufferSize);
  fReadXmlScaled(font);
  return 1;
}

const ZS_GLYPH* ZC_BITMAP_FONT::fGetFirstGlyph() const { return glyphs.empty() ? nullptr : &glyphs.begin()->second; }

const ZS_GLYPH* ZC_BITMAP_FONT::fFindGlyph(int code) const {
  auto found = glyphs.find(code);
  if (found == glyphs.end()) found = glyphs.find(QUESTION_MARK);
  return found == glyphs.end() ? nullptr : &found->second;
}

// Has no '?' fallback, unlike fFindGlyph: a missing code measures 0 even where fDrawGlyph would
// draw the '?' and return its advance.
int ZC_BITMAP_FONT::fGetGlyphAdvance(int code) const {
  const auto found = glyphs.find(code);
  return found == glyphs.end() ? 0 : found->second.xadvance;
}

float ZC_BITMAP_FONT::fScaleX() const {
  const ZS_TRANSFORM3* transform = glyphSprite ? glyphSprite->fGetTransform() : nullptr;
  return transform ? transform->scale.x : 1.0f;
}

float ZC_BITMAP_FONT::fScaleY() const {
  const ZS_TRANSFORM3* transform = glyphSprite ? glyphSprite->fGetTransform() : nullptr;
  return transform ? transform->scale.y : 1.0f;
}

int ZC_BITMAP_FONT::fDrawGlyph(int code, int x, int y) {
  const ZS_GLYPH* glyph = fFindGlyph(code);
  if (glyph == nullptr) return 0;
  // The vertical offset is scaled before y is added: y 10, yoffset 4 and scale 2 give 18.
  glyphSprite->fDrawRect(static_cast<float>(glyph->xoffset + x), static_cast<float>(glyph->yoffset) * fScaleY() + y,
                         glyph->left, glyph->top, glyph->right, glyph->bottom, glyph->width, glyph->height);
  return glyph->xadvance;
}

int ZC_BITMAP_FONT::fGetLineWidthW(const wchar_t* text) const {
  if (glyphs.empty() || text == nullptr) return 0;
  int sum = 0;
  for (const wchar_t* c = text; *c != L'\0' && *c != L'\n'; ++c) {
    const int advance = fGetGlyphAdvance(static_cast<int>(*c));
    // The sum is cut to a whole number after each character: two advances of 5 at scale 1.5 give
    // 7, then 14, not 15.
    if (advance > 0) sum = static_cast<int>(static_cast<float>(sum) + static_cast<float>(advance + letterSpacing) * fScaleX());
  }
  return sum;
}

int ZC_BITMAP_FONT::fGetLineWidth(const char* text) const {
  if (text == nullptr) return 0;
  int sum = 0;
  for (const char* c = text; *c != '\0' && *c != '\n'; ++c) {
    const auto found = glyphs.find(static_cast<signed char>(*c));
    if (found == glyphs.end()) return 0;
    sum += found->second.width + letterSpacing;
  }
  return sum;
}

int ZC_BITMAP_FONT::fGetMonospaceWidthW(const wchar_t* text) const {
  if (glyphs.empty() || text == nullptr) return 0;
  // Counts the whole text, line breaks included, not just the first line: 10 characters at width
  // 20 and spacing 2 give 220.
  return static_cast<int>(std::wcslen(text)) * (defaultGlyphWidth + letterSpacing);
}

int ZC_BITMAP_FONT::fGetAlignOffsetXW(const wchar_t* text) const {
  const int width = fGetLineWidthW(text);
  switch (fHorizontalGroup(alignment)) {
    // Integer division drops the fraction towards zero, so width 7 gives -3.
    case 1: return (-width) / 2;
    case 2: return -width;
    default: return 0;
  }
}

int ZC_BITMAP_FONT::fGetAlignOffsetX(const char* text) const {
  const int width = fGetLineWidth(text);
  switch (fHorizontalGroup(alignment)) {
    case 1: return static_cast<int>(-0.5f * static_cast<float>(width));
    case 2: return -width;
    default: return 0;
  }
}

// Wide and narrow texts have different vertical tables; both are kept as
// the game's layouts were made against them.
int ZC_BITMAP_FONT::fGetAlignOffsetYW(const wchar_t* text) const {
  // Line spacing is not part of the total. Two lines of height 20 give 40: alignment 4 moves the
  // text by -20, alignment 7 by 19.
  const int total = fCountLinesW(text) * lineHeight;
  switch (alignment) {
    case 1: return total / 2;
    case 3: case 4: case 5: return static_cast<int>(static_cast<float>(total) * -0.5f);
    case 6: case 7: case 8: return total / 2 - 1;
    default: return 0;
  }
}

int ZC_BITMAP_FONT::fGetAlignOffsetY(const char* text) const {
  // With the same total of 40, alignments 0 and 1 give 20, alignments 3, 4, 5 and 8 give -40, and
  // the others 0.
  const int total = fCountLines(text) * lineHeight;
  switch (alignment) {
    case 0: case 1: return total / 2;
    case 3: case 4: case 5: case 8: return -total;
    default: return 0;
  }
}

int ZC_BITMAP_FONT::fCountLinesW(const wchar_t* text) {
  // Starts at 1, so null and empty texts count as one line, and a trailing line break adds
  // another.
  int lines = 1;
  for (const wchar_t* c = text; c != nullptr && *c != L'\0'; ++c) lines += *c == L'\n';
  return lines;
}

int ZC_BITMAP_FONT::fCountLines(const char* text) {
  int lines = 1;
  for (const char* c = text; c != nullptr && *c != '\0'; ++c) lines += *c == '\n';
  return lines;
}

int ZC_BITMAP_FONT::fLineLength(const char* text) {
  int length = 0;
  while (text != nullptr && text[length] != '\0' && text[length] != '\n') ++length;
  return length;
}

void ZC_BITMAP_FONT::fDrawTextW(int x, int y, const wchar_t* text) {
  if (text == nullptr || *text == L'\0' || !glyphSprite) return;
  int cx = fGetAlignOffsetXW(text);
  const int cy = fGetAlignOffsetYW(text);
  int line = 0;
  // The pen keeps fractions, so scaled advances do not lose part of a pixel at each character as
  // they do in fGetLineWidthW.
  float pen = 0.0f;
  for (const wchar_t* c = text; *c != L'\0'; ++c) {
    if (*c == L'\n') {
      ++line;
      // Each line is aligned by its own width. Measuring stops at the next line break, so passing
      // the rest of the text is enough.
      cx = fGetAlignOffsetXW(c + 1);
      pen = 0.0f;
      continue;
    }
    const int advance = fDrawGlyph(static_cast<int>(*c), static_cast<int>(pen + static_cast<float>(x + cx)),
                                   y + line * lineHeight + cy + line * lineSpacing);
    // A character that drew nothing adds no letter spacing either; fDrawText adds it in any case,
    // and unscaled.
    if (advance != 0) pen += static_cast<float>(advance + letterSpacing) * fScaleX();
  }
}

void ZC_BITMAP_FONT::fDrawText(int x, int y, const char* text) {
  if (text == nullptr || *text == '\0' || !glyphSprite) return;
  int cx = fGetAlignOffsetX(text);
  const int cy = fGetAlignOffsetY(text);
  int line = 0;
  int pen = 0;
  for (const char* c = text; *c != '\0'; ++c) {
    if (*c == '\n') {
      ++line;
      cx = fGetAlignOffsetX(c + 1);
      pen = 0;
      continue;
    }
    // With y 100, line height 20, line spacing 2 and cy -20, the second line is drawn at 102.
    pen += fDrawGlyph(static_cast<signed char>(*c), pen + x + cx, y + line * lineHeight + cy + line * lineSpacing) +
           letterSpacing;
  }
}

void ZC_BITMAP_FONT::fFormatNarrow(const char* format, ...) {
  // Keeps the size below positive: as size_t, a negative one would become huge and let the write
  // run past the buffer. A font without buffers has capacity 0 and stops here.
  if (capacity <= 4) return;
  va_list arguments;
  va_start(arguments, format);
  std::vsnprintf(narrowBuffer.data(), static_cast<size_t>(capacity - 4), format, arguments);
  va_end(arguments);
}

void ZC_BITMAP_FONT::fDrawInTransform(const ZS_TRANSFORM3* transform, int textAlignment, const wchar_t* text) {
  if (transform == nullptr || !glyphSprite || glyphSprite->fGetTransform() == nullptr) return;
  ZS_TRANSFORM3* glyphTransform = glyphSprite->fGetTransform();
  ZS_TRANSFORM3* parent = glyphTransform->parent;
  ZS_TRANSFORM3 world = transform->fGetWorld();
  // The copy already is the world form, so its parent is cleared to keep the ancestors from being
  // applied twice.
  world.parent = nullptr;
  glyphTransform->parent = &world;
  const int previousAlignment = alignment;
  alignment = textAlignment;
  fDrawTextW(0, 0, text);
  alignment = previousAlignment;
  // The parent must be put back before returning, because world is a local and the glyph transform
  // would point at a dead object.
  glyphTransform->parent = parent;
}

void ZC_BITMAP_FONT::fDrawPage() {
  glyphSprite->fSetUvRect(0, 0, 1, 1);
  glyphSprite->fDrawWorld();
}

}  // namespace ZAN
