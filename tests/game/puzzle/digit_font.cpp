/*
 * Builds a bitmap font description in memory for eleven glyphs, lists it under a given name and
 * turns drawn quads back into digits. The builder and the reader share one layout, a glyph every
 * 10 pixels on a page 128 wide, so a new pitch or width must go into both.
 */
#include "game/puzzle/digit_font.h"

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "engine/objects/font_list.h"
#include "game/app/game_services.h"

namespace game::test {

std::string fDigitFont() {
  std::string chars;
  for (int digit = 0; digit <= 10; ++digit) {
    // Digit 3 gives code 51 at x 30; the eleventh pass gives '?' at x 100.
    const int code = digit == 10 ? '?' : '0' + digit;
    chars += "<char id=\"" + std::to_string(code) + "\" x=\"" + std::to_string(digit * 10) +
             "\" y=\"0\" width=\"8\" height=\"10\" xoffset=\"0\" yoffset=\"0\" xadvance=\"8\"/>";
  }
  return "<font><common lineHeight=\"10\" scaleW=\"128\" scaleH=\"16\"/><chars>" + chars + "</chars></font>";
}

std::vector<ZAN::test::ZS_DRAWN_GLYPH> fDrawnDigits(const std::vector<ZAN::ZS_VERTEX>& vertices) {
  // Glyph d lies at x 10 d of the 128 pixels of the page.
  return ZAN::test::fDrawnGlyphs(vertices, 10.0f / 128.0f);
}

void fListDigitFont(const char* name) {
  pugi::xml_document list;
  pugi::xml_node font = list.append_child("fonts").append_child("font");
  font.append_attribute("name") = name;
  font.append_attribute("texture") = "digits.png";
  font.append_attribute("xml") = "digits.xml";
  ASSERT_TRUE(fGetFontList()->fReadXml(list.first_child()));
  ASSERT_NE(fGetFontList()->fFind(name), nullptr);
}

}  // namespace game::test
