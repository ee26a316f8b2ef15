/*
 * Writes small XML files into a test data tree, mounts the groups, then constructs a GG_GAMEPLAY
 * and compares its getters with the expected values. The object has to be made after the mount,
 * because its construction is what is under test. Two parameterized suites run tables of file
 * texts through one shared helper, and a plain test checks the cell templates.
 */
#include <gtest/gtest.h>

#include <ostream>
#include <string>

#include "game/puzzle/gameplay.h"
#include "game/puzzle/process.h"
#include "game/puzzle/puzzle_fixture.h"

// What the level screen reads when it is made: its settings file, all three
// values or none, and the two elements of its effects file it uses.
namespace game::test {
namespace {

class GameplaySettings : public GG_PUZZLE_TEST {
 protected:
  // The level screen's file of that entry (none for null) in its group, the
  // groups mounted.
  void fMountWith(const char* entry, const char* text) {
    if (text != nullptr) fWrite(std::string("data/share/main/GameProcess/") + entry, text);
    fWriteLevel("none.xml", "<level/>");
    fMountGroups();
  }
};

struct SettingsCase {
  const char* name;
  const char* file;  // null: no file
  // The values the getters must return, which differ from the file's own when an attribute is
  // missing.
  int32_t one;
  int32_t bonus;
  uint32_t hints;
};

// GoogleTest finds this by argument-dependent lookup, so it must stay in the struct's namespace;
// failures then print the case name instead of raw bytes.
void PrintTo(const SettingsCase& c, std::ostream* out) { *out << c.name; }

class GameplaySettingsFile : public GameplaySettings, public testing::WithParamInterface<SettingsCase> {};

TEST_P(GameplaySettingsFile, TheThreeValuesAreReadTogetherOrNotAtAll) {
  const SettingsCase& c = GetParam();
  fMountWith("settings.xml", c.file);
  GG_GAMEPLAY level;
  EXPECT_EQ(level.fGetTolmenOne(), c.one);
  EXPECT_EQ(level.fGetTolmenBonus(), c.bonus);
  EXPECT_EQ(level.fGetMaxHints(), c.hints);
}

// OneMissing supplies 2 and 3 but no tolmen_bonus, and expects 0, 0 and 4 just as NoFile does. In
// AnyRootName a max_hints of 0 is a real value and does not fall back to 4. The names become part
// of the test names, so they must be unique and alphanumeric.
INSTANTIATE_TEST_SUITE_P(
    Cases, GameplaySettingsFile,
    testing::Values(SettingsCase{"AllThree", R"(<settings tolmen_one="2" tolmen_bonus="7" max_hints="3"/>)", 2, 7, 3},
                    SettingsCase{"AnyRootName", R"(<rules tolmen_one="1" tolmen_bonus="5" max_hints="0"/>)", 1, 5, 0},
                    SettingsCase{"OneMissing", R"(<settings tolmen_one="2" max_hints="3"/>)", 0, 0, 4},
                    SettingsCase{"NoFile", nullptr, 0, 0, 4}),
    [](const testing::TestParamInfo<SettingsCase>& info) { return std::string(info.param.name); });

struct EffectsCase {
  const char* name;
  const char* file;
  float step;
  float speed;
};

void PrintTo(const EffectsCase& c, std::ostream* out) { *out << c.name; }

class GameplayEffectsFile : public GameplaySettings, public testing::WithParamInterface<EffectsCase> {};

TEST_P(GameplayEffectsFile, TheRevealStepAndTheEndSpeedComeFromIt) {
  const EffectsCase& c = GetParam();
  fMountWith("effects.xml", c.file);
  GG_GAMEPLAY level;
  EXPECT_FLOAT_EQ(level.fGetRevealStep(), c.step);
  EXPECT_FLOAT_EQ(level.fGetEndSpeed(), c.speed);
}

// Expected for a speed that is absent, 0 or -3, while 400 is kept as written. The reveal step is 0
// without its element.
constexpr float kDefault = GG_PROCESS::kDefaultWaveSpeed;

// A wave that never moves would hold the finish window back for ever.
INSTANTIATE_TEST_SUITE_P(
    Cases, GameplayEffectsFile,
    testing::Values(
        EffectsCase{"Both", R"(<e><effect_open_cell anim_delay="0.05"/><end_level_effect speed="400"/></e>)", 0.05f,
                    400},
        EffectsCase{"SpeedZero", R"(<e><end_level_effect speed="0"/></e>)", 0, kDefault},
        EffectsCase{"NegativeSpeed", R"(<e><end_level_effect speed="-3"/></e>)", 0, kDefault},
        EffectsCase{"NoSpeed", R"(<e><end_level_effect/></e>)", 0, kDefault},
        EffectsCase{"NoElements", "<e/>", 0, kDefault}, EffectsCase{"NoFile", nullptr, 0, kDefault}),
    [](const testing::TestParamInfo<EffectsCase>& info) { return std::string(info.param.name); });

TEST_F(GameplaySettings, TheCellTemplatesComeFromTheEffectsFile) {
  fWriteImage("data/share/main/GameProcess/yes.png", 64, 32);
  fMountWith("effects.xml", R"(<e><effect_open_cell>
    <yes><FILE>data/share/main/GameProcess yes.png</FILE><SIZE>30 30</SIZE></yes>
    <locked><FILE>data/share/main/GameProcess lock.png</FILE></locked>
  </effect_open_cell></e>)");
  GG_GAMEPLAY level;
  EXPECT_EQ(level.fGetLayout().yesTemplate.fGetFile(), "data/share/main/GameProcess yes.png");
  // The width comes from SIZE, not from the 64-pixel image.
  EXPECT_EQ(level.fGetLayout().yesTemplate.fGetWidth(), 30.0f);
  // No lock.png was written here, yet the template still keeps its file name.
  EXPECT_EQ(level.fGetLayout().lockedTemplate.fGetFile(), "data/share/main/GameProcess lock.png");
  // The XML has no element for this template, so its file stays empty.
  EXPECT_TRUE(level.fGetLayout().noTemplate.fGetFile().empty());
}

}  // namespace
}  // namespace game::test
