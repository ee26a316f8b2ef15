/*
 * Checks bitmap fonts as a pair of files, an XML glyph table and a PNG page. The first test takes
 * a font already present in the binary directory and compares the table's rectangles with the
 * pixels of the page. The second runs the fontgen program itself and looks at which characters
 * reach the table. Both read the table through the same helper.
 */
#include <SDL.h>
#include <SDL_image.h>
#include <gtest/gtest.h>
#include <pugixml.hpp>

#include <cstdlib>
#include <fstream>
#include <map>
#include <string>

namespace {

struct Rect {
  int x, y, width, height;
};

// The macro has to come from the build as a string literal; nothing here defines a fallback.
std::string fBinaryDir() { return NONOGRAM_BINARY_DIR; }

// Keyed by character code, so a repeated id overwrites the earlier entry and the size counts
// distinct codes. A missing attribute reads as 0.
std::map<int, Rect> fReadChars(const pugi::xml_document& document) {
  std::map<int, Rect> chars;
  for (pugi::xml_node c : document.child("font").child("chars").children("char")) {
    chars[c.attribute("id").as_int()] = {c.attribute("x").as_int(), c.attribute("y").as_int(),
                                         c.attribute("width").as_int(), c.attribute("height").as_int()};
  }
  return chars;
}

TEST(Fontgen, PageHoldsEveryPrintableGlyphApart) {
  const std::string base = fBinaryDir() + "/fixtures/fonts/test_font";
  pugi::xml_document document;
  ASSERT_TRUE(document.load_file((base + ".xml").c_str()));
  const pugi::xml_node common = document.child("font").child("common");
  const int side = common.attribute("scaleW").as_int();
  EXPECT_GT(common.attribute("lineHeight").as_int(), 0);
  EXPECT_STREQ(document.child("font").child("pages").first_child().attribute("file").value(), "test_font.png");

  const std::map<int, Rect> chars = fReadChars(document);
  // 95 is the number of printable ASCII characters, codes 32 to 126.
  ASSERT_EQ(chars.size(), 95u);
  SDL_Surface* loaded = IMG_Load((base + ".png").c_str());
  ASSERT_NE(loaded, nullptr);
  // RGBA32 fixes the byte order in memory, which puts alpha at offset 3 of each 4-byte pixel. The
  // conversion makes a new surface, so the loaded one can go at once.
  SDL_Surface* page = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
  SDL_FreeSurface(loaded);
  ASSERT_EQ(page->w, side);
  const auto alpha = [&](int x, int y) { return static_cast<uint8_t*>(page->pixels)[y * page->pitch + x * 4 + 3]; };

  // Holds for each pixel the code of the glyph whose rectangle covers it, or -1 while it is free.
  std::vector<int> owner(side * side, -1);
  for (const auto& [code, r] : chars) {
    // Must abort before the loops below, which index the owner table and the pixels without a
    // check.
    ASSERT_TRUE(r.x >= 0 && r.y >= 0 && r.x + r.width <= side && r.y + r.height <= side) << code;
    int ink = 0;
    for (int y = r.y; y < r.y + r.height; ++y) {
      for (int x = r.x; x < r.x + r.width; ++x) {
        EXPECT_EQ(owner[y * side + x], -1) << "glyphs " << code << " and " << owner[y * side + x] << " overlap";
        owner[y * side + x] = code;
        ink += alpha(x, y);
      }
    }
    // A space has a rectangle but may have no ink.
    if (code != ' ') EXPECT_GT(ink, 0) << "glyph " << code << " is blank";
  }
  // Everything outside the glyph rectangles is transparent.
  for (int i = 0; i < side * side; ++i) {
    if (owner[i] == -1) ASSERT_EQ(alpha(i % side, i / side), 0) << "stray ink at " << i;
  }
  SDL_FreeSurface(page);
}

TEST(Fontgen, ExtraCharactersComeFromAUtf8Text) {
  const std::string dir = ::testing::TempDir();
  // The stream is a temporary, closed at the end of this statement, so the text is on disk before
  // the program reads it.
  std::ofstream(dir + "/chars.txt") << "Grüße, señor — \xF0\x9F\x98\x80";
  const std::string command = fBinaryDir() + "/tools/fontgen/fontgen --ttf " +
                              "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf --size 16 --out " + dir +
                              "/extra --chars " + dir + "/chars.txt";
  ASSERT_EQ(std::system(command.c_str()), 0);
  pugi::xml_document document;
  ASSERT_TRUE(document.load_file((dir + "/extra.xml").c_str()));
  const std::map<int, Rect> chars = fReadChars(document);
  for (int code : {0xFC, 0xDF, 0xF1, 0x2014}) EXPECT_EQ(chars.count(code), 1u) << code;
  EXPECT_EQ(chars.count(0x1F600), 0u);  // outside the 16-bit range of wide texts
  // The ASCII letters of the text are already among the 95; the four codes above are what it adds.
  EXPECT_EQ(chars.size(), 95u + 4u);
}

}  // namespace
