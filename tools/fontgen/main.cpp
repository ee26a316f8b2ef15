// fontgen: renders a TrueType face into a bitmap font (one PNG page and its
// BMFont XML glyph description).
//
//   fontgen --ttf FILE --size PIXELS --out PATH/BASENAME [--chars UTF8FILE]...
//
// The printable ASCII range is always included; each --chars adds every
// character of a UTF-8 text (the string tables, say) within the 16-bit range.
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iterator>
#include <string>
#include <vector>

#include "bmfont_writer.h"
#include "glyph_atlas.h"

namespace {

// Code points of a UTF-8 text; malformed bytes are skipped.
std::vector<uint32_t> fDecodeUtf8(const std::string& text) {
  std::vector<uint32_t> codes;
  for (size_t i = 0; i < text.size();) {
    const unsigned char lead = static_cast<unsigned char>(text[i]);
    int length = lead < 0x80 ? 1 : (lead >> 5) == 6 ? 2 : (lead >> 4) == 14 ? 3 : (lead >> 3) == 30 ? 4 : 0;
    if (length == 0 || i + length > text.size()) {
      ++i;
      continue;
    }
    uint32_t code = length == 1 ? lead : lead & (0x7F >> length);
    for (int k = 1; k < length; ++k) code = (code << 6) | (static_cast<unsigned char>(text[i + k]) & 0x3F);
    codes.push_back(code);
    i += length;
  }
  return codes;
}

int fUsage() {
  std::fprintf(stderr, "usage: fontgen --ttf FILE --size PIXELS --out PATH/BASENAME [--chars UTF8FILE]...\n");
  return 2;
}

}  // namespace

int main(int argc, char** argv) {
  std::string ttf, out;
  std::vector<std::string> charsFiles;
  int size = 0;
  for (int i = 1; i + 1 < argc; i += 2) {
    const std::string option = argv[i];
    if (option == "--ttf") ttf = argv[i + 1];
    else if (option == "--size") size = std::atoi(argv[i + 1]);
    else if (option == "--out") out = argv[i + 1];
    else if (option == "--chars") charsFiles.push_back(argv[i + 1]);
    else return fUsage();
  }
  if (ttf.empty() || out.empty() || size <= 0 || argc % 2 == 0) return fUsage();

  std::vector<uint32_t> codes;
  for (uint32_t code = 32; code < 127; ++code) codes.push_back(code);
  for (const std::string& charsFile : charsFiles) {
    std::ifstream in(charsFile, std::ios::binary);
    if (!in) {
      std::fprintf(stderr, "fontgen: cannot read %s\n", charsFile.c_str());
      return 1;
    }
    for (uint32_t code : fDecodeUtf8(std::string(std::istreambuf_iterator<char>(in), {}))) {
      if (code >= 32 && code <= 0xFFFF) codes.push_back(code);
    }
  }

  GlyphAtlas atlas;
  std::string error;
  if (!fBuildAtlas(ttf, size, codes, atlas, error)) {
    std::fprintf(stderr, "fontgen: %s\n", error.c_str());
    return 1;
  }
  const std::string base = out.substr(out.find_last_of('/') + 1);
  if (!fWriteBmfontXml(atlas, base + ".png", out + ".xml") || !fWritePagePng(atlas, out + ".png")) {
    std::fprintf(stderr, "fontgen: cannot write %s\n", out.c_str());
    return 1;
  }
  return 0;
}
