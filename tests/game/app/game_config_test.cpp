/*
 * Checks what start-up makes of configuration files altered on the fixture's private copy of the
 * data tree. A test changes game.xml, the editions entry, the letterbox file or the per-user file
 * first, then starts the game and reads the settings through the getters. The change has to come
 * before the start, since that is when the files are read. Failing starts go through
 * fExpectStartFailure(), which makes the fStartUp() call itself. Two parameterised suites cover
 * the required keys of the game file and the states of the per-user file.
 */
#include "game/app/game_config.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/SERVICE/game.h"
#include "engine/SERVICE/result_codes.h"
#include "game/app/game_start_fixture.h"
#include "game/app/save_version.h"

namespace game::test {
namespace {

const char* const kOther = "data/share/main/other";

std::string fGameFile(const std::string& children) { return "<game>" + children + "</game>"; }

const std::string kCompany = "<company value=\"Gridwork Games\"/>";
const std::string kProduct = "<product value=\"Nonogram\"/>";
const std::string kEdition = "<edition value=\"full\"/>";
const std::string kLang = "<lang value=\"en\"/>";

class GameConfigTest : public GG_GAME_START_TEST {
 protected:
  // Start-up fails before any frame, with the same line in the box as on
  // standard error, naming the file and the fault.
  void fExpectStartFailure(const std::string& file, const std::string& fault) {
    // Capture begins before the start and ends before the first ASSERT, which leaves this function
    // when it fails; standard error would otherwise stay captured.
    testing::internal::CaptureStderr();
    EXPECT_EQ(fStartUp(), ZAN::RC_LOAD_FAILED);
    const std::string errors = testing::internal::GetCapturedStderr();
    ASSERT_FALSE(boxes.empty());
    const auto& [caption, text] = boxes.back();
    EXPECT_EQ(caption, "Error");
    EXPECT_NE(text.find(file), std::string::npos) << text;
    EXPECT_NE(text.find(fault), std::string::npos) << text;
    EXPECT_NE(errors.find(text), std::string::npos) << errors;
  }
};

TEST_F(GameConfigTest, TheBuiltTreeStartsWithItsConfiguration) {
  ASSERT_EQ(fStartUp(), ZAN::RC_OK);
  EXPECT_EQ(fGetCompanyName(), "Gridwork Games");
  EXPECT_EQ(fGetProductName(), "Nonogram");
  EXPECT_EQ(fGetEditionName(), "full");
  EXPECT_EQ(fGetLanguage(), "en");
  EXPECT_TRUE(fGetEditionConfig().heart);
  EXPECT_FALSE(fGetEditionConfig().pack_logic_stars);
  EXPECT_TRUE(fIsFirstRun());
  EXPECT_FALSE(fGetFullscreen());
  EXPECT_EQ(fGetSaveVersion(), SAVE_VERSION_FIRST);
  EXPECT_TRUE(ZAN::zcGAME->useDesktopResolution);
}

// Every required key of the game file, each missing in turn.
class GameFileKeyTest : public GameConfigTest, public testing::WithParamInterface<int> {};

// The two arrays run in parallel: GetParam() picks the child to skip and the key expected in the
// message. With 1, the file keeps company, edition and lang, and the fault must read: no
// "product". A further key needs both arrays, the loop bound and the suite's Range.
TEST_P(GameFileKeyTest, AMissingKeyStopsStartUp) {
  const char* keys[] = {"company", "product", "edition", "lang"};
  const std::string children[] = {kCompany, kProduct, kEdition, kLang};
  std::string text;
  for (int index = 0; index < 4; ++index) {
    if (index != GetParam()) text += children[index];
  }
  fWriteTreeFile("game.xml", fGameFile(text));
  fExpectStartFailure("game.xml", std::string("no \"") + keys[GetParam()] + "\"");
}

INSTANTIATE_TEST_SUITE_P(Keys, GameFileKeyTest, testing::Range(0, 4));

TEST_F(GameConfigTest, AMissingGameFileStopsStartUp) {
  std::filesystem::remove(fTreePath("game.xml"));
  fExpectStartFailure("game.xml", "missing");
}

TEST_F(GameConfigTest, FullScreenComesFromTheGameFile) {
  fWriteTreeFile("game.xml", fGameFile(kCompany + kProduct + kEdition + kLang + "<fullscreen value=\"yes\"/>"));
  ASSERT_EQ(fStartUp(), ZAN::RC_OK);
  EXPECT_TRUE(fGetFullscreen());
  EXPECT_TRUE(ZAN::zcGAME->fullscreen);
}

TEST_F(GameConfigTest, ASmallDesktopForcesFullScreen) {
  // SetUp() gave the services this variable's address, so a change made before fStartUp() is the
  // size that start-up sees. On the default desktop the same tree leaves full screen off.
  desktop = {800, 700};
  ASSERT_EQ(fStartUp(), ZAN::RC_OK);
  EXPECT_TRUE(fGetFullscreen());
}

// The edition file: the first record of the type wins; no record of the
// type, a record lacking a required child, or no file stop start-up.
TEST_F(GameConfigTest, TheFirstEditionOfTheTypeIsTaken) {
  // The lite record has no children at all and still stops nothing: only a record of the wanted
  // type is held to the required ones.
  std::string editions = "<editions>" + std::string("<edition type=\"lite\"/>");
  const std::string record = "<platform type=\"W\"/><scenes file=\"data/share/main/other windows.xml\"/>"
                             "<store file=\"s\"/><tutorial file=\"t\"/><trophies file=\"r\"/><ad file=\"a\"/>"
                             "<player file=\"p\"/><url_file param=\"\"/><exe_file param=\"\"/><heart param=\"0\"/>"
                             "<pack_logic_stars param=\"0\"/><store_button param=\"0\"/><default_player param=\"0\"/>";
  editions += "<edition type=\"full\">" + record + "</edition>";
  // This second full record is incomplete and has heart 1. A start that succeeds with heart false
  // shows that the first was taken, and that the built entry, whose heart is true, was replaced.
  editions += "<edition type=\"full\"><heart param=\"1\"/></edition></editions>";
  fRepackGroup(kOther, "editions.xml", {{"editions.xml", editions}});
  ASSERT_EQ(fStartUp(), ZAN::RC_OK);
  EXPECT_FALSE(fGetEditionConfig().heart);
  EXPECT_EQ(fGetEditionConfig().store, "s");
}

TEST_F(GameConfigTest, NoEditionOfTheTypeStopsStartUp) {
  // The type is compared with its case, so "Full" does not match the built "full" record.
  fWriteTreeFile("game.xml", fGameFile(kCompany + kProduct + "<edition value=\"Full\"/>" + kLang));
  fExpectStartFailure("editions.xml", "no edition \"Full\"");
}

TEST_F(GameConfigTest, AnEditionLackingARequiredChildStopsStartUp) {
  std::string editions;
  {
    std::ifstream built(fBuiltEntry(kOther, "editions.xml"));
    editions.assign(std::istreambuf_iterator<char>(built), {});
  }
  // Cuts the element out from its "<" through its own "/>", whose length is the 2 added. The inner
  // search starts at the element, or it would find the end of an earlier one.
  editions.replace(editions.find("<store_button"), editions.find("/>", editions.find("<store_button")) + 2 -
                                                        editions.find("<store_button"), "");
  fRepackGroup(kOther, "editions.xml", {{"editions.xml", editions}});
  fExpectStartFailure("editions.xml", "has no \"store_button\"");
}

TEST_F(GameConfigTest, AMissingEditionFileStopsStartUp) {
  fRepackGroup(kOther, "editions.xml");
  fExpectStartFailure("editions.xml", "missing");
}

TEST_F(GameConfigTest, AMissingLetterboxFileStopsStartUp) {
  std::filesystem::remove(fTreePath("data/data.xml"));
  fExpectStartFailure("data data.xml", "missing");
}

// The per-user file: absent, without a version, with one, and unreadable.
struct UserFileCase {
  const char* name;
  const char* text;  // null: no file
  bool firstRun;
  bool fullscreen;
  uint32_t version;
};

// Test names are read before the run and again in it: they hold the case's
// name, never its addresses.
void PrintTo(const UserFileCase& value, std::ostream* out) { *out << value.name; }

class UserSettingsTest : public GameConfigTest, public testing::WithParamInterface<UserFileCase> {};

TEST_P(UserSettingsTest, SettingsFollowThePerUserFile) {
  const UserFileCase& file = GetParam();
  if (file.text) {
    // The folder has to exist first, as an ofstream creates no directories. The stream is a
    // temporary, closed at the end of its statement, so the text is written out before start-up
    // reads it.
    std::filesystem::create_directories(fUserFolder());
    std::ofstream(fUserFolder() + "game.xml") << file.text;
  }
  ASSERT_EQ(fStartUp(), ZAN::RC_OK);
  EXPECT_EQ(fIsFirstRun(), file.firstRun);
  EXPECT_EQ(fGetFullscreen(), file.fullscreen);
  EXPECT_EQ(fGetSaveVersion(), file.version);
}

// A file that exists means this is no first run, even when it cannot be parsed; the unreadable
// case then falls back to the first version and no full screen. The names become part of the test
// names, so they must be unique and hold only letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(
    Files, UserSettingsTest,
    testing::Values(UserFileCase{"missing", nullptr, true, false, SAVE_VERSION_FIRST},
                    UserFileCase{"without_version", "<game><fullscreen value=\"true\"/></game>", false, true,
                                 SAVE_VERSION_FIRST},
                    UserFileCase{"with_version", "<game><version value=\"65792\"/></game>", false, false,
                                 SAVE_VERSION_CURRENT},
                    UserFileCase{"unreadable", "<game><version value=\"65792\"", false, false, SAVE_VERSION_FIRST}),
    [](const testing::TestParamInfo<UserFileCase>& info) { return std::string(info.param.name); });

// The per-user file is written with a byte-order mark, tabs and the current
// version, whatever version was read.
TEST_F(GameConfigTest, TheUserFileIsWrittenWithTheCurrentVersion) {
  ASSERT_EQ(fStartUp(), ZAN::RC_OK);
  // Full screen is off after a start without a per-user file, so the true found below comes from
  // this call.
  fSetFullscreen(true);
  ASSERT_TRUE(fSaveUserSettings());
  std::ifstream written(fUserFolder() + "game.xml");
  const std::string text((std::istreambuf_iterator<char>(written)), {});
  EXPECT_EQ(text.substr(0, 3), "\xEF\xBB\xBF");
  EXPECT_NE(text.find("\t<fullscreen value=\"true\" />"), std::string::npos) << text;
  EXPECT_NE(text.find("\t<version value=\"65792\" />"), std::string::npos) << text;
  EXPECT_FALSE(std::filesystem::exists(fUserFolder() + "game.xml.new"));
}

}  // namespace
}  // namespace game::test
