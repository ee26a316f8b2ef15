// The clue panels' styles: each of the five attributes is required.

#include <gtest/gtest.h>

#include <pugixml.hpp>

#include "game/puzzle/clue_panel.h"

namespace game::test {
namespace {

// A complete style, from which the test takes one attribute at a time.
constexpr const char* kStyle =
    R"(<numbersLeft font="clue" font_color="ffffcc00" font_cross="ff808080" interval="14" shift_first="12 10">)"
    R"(<FILE>t_cross.png</FILE><ANIMATION grid="6 1" frames="6"/></numbersLeft>)";

TEST(CluePanel, ReadsItsStyleOnlyWithAllFiveAttributes) {
  GG_CLUE_PANEL panel(1);
  // An empty node, as pugixml gives for an absent child, is refused.
  EXPECT_FALSE(panel.fRead(pugi::xml_node(), -2, 20, 5, 5));
  pugi::xml_document document;
  ASSERT_TRUE(document.load_string(kStyle));
  EXPECT_TRUE(panel.fRead(document.first_child(), -2, 20, 5, 5));
  for (const char* attribute : {"font", "font_color", "font_cross", "interval", "shift_first"}) {
    // A fresh copy each time keeps the faults single. The panel has already read a full style, so
    // its earlier values must not stand in for a missing attribute.
    pugi::xml_document partial;
    partial.load_string(kStyle);
    partial.first_child().remove_attribute(attribute);
    EXPECT_FALSE(panel.fRead(partial.first_child(), -2, 20, 5, 5)) << attribute;
  }
}

}  // namespace
}  // namespace game::test
