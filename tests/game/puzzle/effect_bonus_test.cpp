#include <gtest/gtest.h>

#include <pugixml.hpp>

#include <string>

#include "engine/objects/string_table.h"
#include "game/app/game_services.h"
#include "game/puzzle/effect_bonus.h"
#include "game/puzzle/gameplay.h"
#include "game/puzzle/puzzle_fixture.h"

// The bonus coin's template as its element gives it, the amount text made
// from a format of the string table, and what the level screen says of an
// effects file it cannot use.
namespace game::test {
namespace {

class EffectBonus : public GG_PUZZLE_TEST {
 protected:
  void SetUp() override {
    GG_PUZZLE_TEST::SetUp();
    fCreateGameGlobals();
    GG_EFFECT_BONUS::speed = 1.0f;
    GG_EFFECT_BONUS::deflection = 0;
    GG_EFFECT_BONUS::endPosition = {0.0f, 0.0f};
    GG_EFFECT_BONUS::motionTime = 1.0f;
    GG_EFFECT_BONUS::endOffset = {0.0f, 0.0f};
  }
  void TearDown() override {
    fDestroyGameGlobals();
    GG_PUZZLE_TEST::TearDown();
  }
  // The string table gains the text under a key of its own, which the
  // coin's element of fRead names.
  void fSetFormat(const std::string& text) {
    key = "amount" + std::to_string(++formats);
    pugi::xml_document workbook;
    pugi::xml_node row = workbook.append_child("Workbook").append_child("Worksheet").append_child("Table").append_child("Row");
    row.append_child("Cell").append_child("Data").text().set(key.c_str());
    row.append_child("Cell").append_child("Data").text().set(text.c_str());
    ASSERT_EQ(fGetStringTable()->fReadXml(workbook, 1, 2), formats);
  }
  // What a level screen made on the tree with that effects file (none for
  // null) writes on standard error.
  std::string fSaidByALevelScreenOn(const char* effects) {
    if (effects != nullptr) fWrite("data/share/main/GameProcess/effects.xml", effects);
    fWriteLevel("none.xml", "<level/>");
    fMountGroups();
    testing::internal::CaptureStderr();
    GG_GAMEPLAY level;
    return testing::internal::GetCapturedStderr();
  }

  std::string key;
  int formats = 0;

  void fRead(GG_EFFECT_BONUS& coin, std::string xml) {
    for (size_t at = xml.find("@KEY@"); at != std::string::npos; at = xml.find("@KEY@")) xml.replace(at, 5, key);
    pugi::xml_document element;
    ASSERT_TRUE(element.load_string(xml.c_str()));
    coin.fReadXml(element.document_element());
  }
};

TEST_F(EffectBonus, TheAmountTakesOneIntegerWhateverTheFormatAsks) {
  struct Case {
    const char* format;
    const wchar_t* shown;
  };
  // A conversion that does not take the integer, or finds none left, adds
  // nothing: it never reads past the one argument.
  const Case cases[] = {{"+%i", L"+5"},   {"+%d", L"+5"},       {"%s+%i", L"+"},           {"+%i and %i", L"+5 and "},
                        {"%f%i", L""},    {"%%%i", L"%5"},      {"no number", L"no number"}, {"%03i!", L"005!"}};
  for (const Case& c : cases) {
    SCOPED_TRACE(c.format);
    fSetFormat(c.format);
    GG_EFFECT_BONUS coin;
    fRead(coin, R"(<bonus_effect><font fntName="none"><text value="@KEY@"/></font></bonus_effect>)");
    EXPECT_FALSE(coin.fIsTextShown());
    coin.fSetAmount(5);
    EXPECT_TRUE(coin.fIsTextShown());
    EXPECT_EQ(coin.fGetText(), c.shown);
  }
  // The amount text stops at its longest.
  fSetFormat(std::string(700, 'x') + "%i");
  GG_EFFECT_BONUS coin;
  fRead(coin, R"(<bonus_effect><font fntName="none"><text value="@KEY@"/></font></bonus_effect>)");
  coin.fSetAmount(5);
  EXPECT_EQ(coin.fGetText().size(), static_cast<size_t>(GG_EFFECT_BONUS::kMaxTextLength));
}

TEST_F(EffectBonus, TheTemplateTakesWhatItsElementGivesAndKeepsTheRest) {
  fSetFormat("+%i");
  GG_EFFECT_BONUS coin;
  fRead(coin, R"(<bonus_effect speed="450" deflection="-12.7" endpos="900 40">
    <font fntName="none" fntColor="80112233">
      <motion time="0.5" start="900 70" endoffset="0 -30"/>
      <text value="@KEY@"/>
    </font>
    <particles_follow texture="data/share/main/GameProcess spark.png" area="5"/>
  </bonus_effect>)");
  EXPECT_FLOAT_EQ(GG_EFFECT_BONUS::speed, 450.0f);
  EXPECT_EQ(GG_EFFECT_BONUS::deflection, -12);
  EXPECT_FLOAT_EQ(GG_EFFECT_BONUS::endPosition.x, 900.0f);
  EXPECT_FLOAT_EQ(GG_EFFECT_BONUS::endPosition.y, 40.0f);
  EXPECT_FLOAT_EQ(GG_EFFECT_BONUS::motionTime, 0.5f);
  EXPECT_FLOAT_EQ(GG_EFFECT_BONUS::endOffset.y, -30.0f);
  EXPECT_FLOAT_EQ(coin.fGetTextTransform().position.x, 900.0f);
  EXPECT_FLOAT_EQ(coin.fGetTextTransform().position.y, 70.0f);
  EXPECT_EQ(*coin.fGetTextColor(), 0x80112233u);
  EXPECT_EQ(coin.fGetText(), L"+%i");
  // The trail waits off the screen until the coin sets off.
  EXPECT_FLOAT_EQ(coin.fGetTrail().emitter.fGetAreaCentre().x, -500.0f);
  EXPECT_FLOAT_EQ(coin.fGetTrail().emitter.fGetAreaCentre().y, -500.0f);

  // Without the attributes the shared values stay: no end place sends coins
  // to the top left corner. A place of one number changes nothing either.
  GG_EFFECT_BONUS::endPosition = {0.0f, 0.0f};
  GG_EFFECT_BONUS plain;
  fRead(plain, R"(<bonus_effect><font fntName="none"><motion start="7"/></font></bonus_effect>)");
  fRead(plain, R"(<bonus_effect endpos="5"/>)");
  EXPECT_FLOAT_EQ(GG_EFFECT_BONUS::endPosition.x, 0.0f);
  EXPECT_FLOAT_EQ(GG_EFFECT_BONUS::endPosition.y, 0.0f);
  EXPECT_FLOAT_EQ(GG_EFFECT_BONUS::speed, 450.0f);
  EXPECT_FLOAT_EQ(plain.fGetTextTransform().position.x, 0.0f);
  EXPECT_EQ(*plain.fGetTextColor(), 0xFFFFFFFFu);
  EXPECT_TRUE(plain.fGetText().empty());
}

TEST_F(EffectBonus, AMissingEffectsFileIsNamedOnStandardError) {
  const std::string said = fSaidByALevelScreenOn(nullptr);
  EXPECT_NE(said.find("GameProcess effects.xml: missing or unreadable"), std::string::npos) << said;
}

TEST_F(EffectBonus, AnUnlistedAmountFontIsNamedOnStandardErrorAndTheRestCounts) {
  const std::string said =
      fSaidByALevelScreenOn(R"(<effects><bonus_effect endpos="10 20"><font fntName="nope"/></bonus_effect></effects>)");
  EXPECT_NE(said.find("GameProcess effects.xml: element bonus_effect font faulty"), std::string::npos) << said;
  EXPECT_FLOAT_EQ(GG_EFFECT_BONUS::endPosition.y, 20.0f);
}

}  // namespace
}  // namespace game::test
