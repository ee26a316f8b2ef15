#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/windows/window_manager.h"
#include "game/app/game_services.h"
#include "game/puzzle/digit_font.h"
#include "game/puzzle/level_windows_fixture.h"
#include "game/puzzle/window_up_panel.h"
#include "support/drawables_fixture.h"

// The strip over a level: its time and name drawn on the recording device
// with the digit font (a glyph's digit read back from its texture
// coordinate, ':' and letters drawn as '?', here 10), and its pause button
// over a level of the shipped data.
namespace game::test {
namespace {

constexpr int kUnknown = 10;

std::unique_ptr<GG_WINDOW_UP_PANEL> fMakePanel(const std::string& settings) {
  pugi::xml_document document;
  const std::string text = "<window _name=\"Up_Panel\">" + settings + "</window>";
  EXPECT_TRUE(document.load_string(text.c_str()));
  return std::make_unique<GG_WINDOW_UP_PANEL>(document.document_element());
}

// One drawn glyph: its digit, the centre of its quad and its colour.
using ZS_GLYPH_DRAWN = ZAN::test::ZS_DRAWN_GLYPH;

class UpPanelDraw : public ZAN::test::ZC_DRAWABLES_TEST {
 protected:
  void SetUp() override {
    ZAN::test::ZC_DRAWABLES_TEST::SetUp();
    fCreateGameGlobals();
    fWrite("digits.xml", fDigitFont());
    fWriteImage("digits.png", 128, 16);
    fMount();
    fListDigitFont("clock");
    fListDigitFont("title");
  }
  void TearDown() override {
    fDestroyGameGlobals();
    ZAN::test::ZC_DRAWABLES_TEST::TearDown();
  }

  std::vector<ZS_GLYPH_DRAWN> fDrawn(GG_WINDOW_UP_PANEL& panel) {
    fDraws();
    panel.fDraw();
    return fDrawnDigits(fDrawnQuads());
  }
};

const char* const kSettings =
    "<settings font_time=\"clock\" font_name=\"title\" pos_time=\"100 20\" pos_name=\"512 20.7\""
    " fnt_time_color=\"ff102030\" fnt_name_color=\"ff405060\"/>";
constexpr uint32_t kTimeInk = 0xff102030u;
constexpr uint32_t kNameInk = 0xff405060u;

// The time starts at its point (8 x 10 glyphs), its line's top a whole
// line above it as the font's narrow print places a middle-left line; the
// name is centred on its point, taken to whole pixels.
TEST_F(UpPanelDraw, TheTimeAsMinutesAndSecondsFromItsPointAndTheNameCentredOnItsOwn) {
  struct ZS_CASE {
    float elapsed;
    std::vector<int> digits;
  };
  const ZS_CASE cases[] = {
      {0.0f, {0, 0, kUnknown, 0, 0}},
      {75.9f, {0, 1, kUnknown, 1, 5}},
      {3599.99f, {5, 9, kUnknown, 5, 9}},
      {6000.0f, {1, 0, 0, kUnknown, 0, 0}},
  };
  auto panel = fMakePanel(kSettings);
  panel->fSetLevelName(L"42");
  for (const ZS_CASE& c : cases) {
    SCOPED_TRACE(c.elapsed);
    float elapsed = c.elapsed;
    panel->fSetTimeSource(&elapsed);
    std::vector<ZS_GLYPH_DRAWN> expected;
    for (size_t i = 0; i < c.digits.size(); ++i) {
      expected.push_back({c.digits[i], 104.0f + 8.0f * static_cast<float>(i), 15.0f, kTimeInk});
    }
    expected.push_back({4, 508.0f, 20.0f, kNameInk});
    expected.push_back({2, 516.0f, 20.0f, kNameInk});
    EXPECT_EQ(fDrawn(*panel), expected);
  }
}

TEST_F(UpPanelDraw, WhatIsNotSetIsNotDrawn) {
  float elapsed = 5.0f;
  // No time source: the name alone.
  auto untimed = fMakePanel(kSettings);
  untimed->fSetLevelName(L"7");
  EXPECT_EQ(fDrawn(*untimed), (std::vector<ZS_GLYPH_DRAWN>{{7, 512.0f, 20.0f, kNameInk}}));
  // Fonts the list lacks, or no settings at all: nothing.
  for (const char* settings : {"<settings font_time=\"none\" font_name=\"\"/>", ""}) {
    auto panel = fMakePanel(settings);
    panel->fSetTimeSource(&elapsed);
    panel->fSetLevelName(L"7");
    EXPECT_TRUE(fDrawn(*panel).empty()) << settings;
  }
}

class UpPanel : public GG_LEVEL_WINDOWS_TEST {};

TEST_F(UpPanel, PauseOpensTheLevelMenuOverThePausedLevelAndActivationResumes) {
  fStartLevel(0, 0);
  fSettleFade();
  auto panel = fMakePanel("");
  panel->fSetManager(fGetWindowManager());
  panel->fOnCommand(1);
  EXPECT_FALSE(level->paused);
  EXPECT_FALSE(fOpen("GP_Menu"));
  panel->fOnCommand(GG_WINDOW_UP_PANEL::PAUSE);
  EXPECT_TRUE(level->paused);
  EXPECT_TRUE(fOpen("GP_Menu"));
  panel->fActivate();
  EXPECT_FALSE(level->paused);
}

}  // namespace
}  // namespace game::test
