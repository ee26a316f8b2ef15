/*
 * Checks how ZC_GAME keeps its names and resolution in config.xml and reads them back. The fixture
 * points XDG_DATA_HOME into the temporary test folder, so the path the engine builds, company name
 * then game name, stays inside it. The tests set fields or write a file by hand, call fLoadConfig
 * or fSaveConfig, and then compare the file's text or the game's fields.
 */
#include <gtest/gtest.h>
#include <stdlib.h>

#include <fstream>
#include <sstream>

#include "engine/SERVICE/game.h"
#include "stand_in_services.h"

namespace ZAN {
namespace {

class Config : public testing::Test {
 protected:
  void SetUp() override {
    setenv("XDG_DATA_HOME", (fixture.folder / "user").c_str(), 1);
    game = ZC_GAME::fGetGame();
  }
  std::filesystem::path fFile() const { return fixture.folder / "user" / "ZantHOR" / "ZantHOR Game" / "config.xml"; }
  // A file that cannot be opened gives an empty text, so a config that was never written shows up
  // as a failed comparison.
  static std::string fRead(const std::filesystem::path& path) {
    std::ifstream in(path, std::ios::binary);
    std::stringstream text;
    text << in.rdbuf();
    return text.str();
  }

  test::ZC_APP_FIXTURE fixture;
  ZC_GAME* game = nullptr;
};

TEST_F(Config, LoadWithoutAFileWritesTheDefaultsAndReadsThemBack) {
  game->resolution = ZS_POINT(1024, 768);
  game->fLoadConfig();
  EXPECT_EQ(fRead(fFile()),
            "\xEF\xBB\xBF<?xml version=\"1.0\"?>\n"
            "<zanthor_settings game_name=\"ZantHOR Game\" company_name=\"ZantHOR\" resolution=\"1024 768\" />\n");
  EXPECT_EQ(game->game_name, "ZantHOR Game");
  EXPECT_EQ(game->company_name, "ZantHOR");
  EXPECT_EQ(game->resolution.x, 1024);
  EXPECT_EQ(game->resolution.y, 768);
}

TEST_F(Config, LoadReadsTheStoredValues) {
  std::filesystem::create_directories(fFile().parent_path());
  std::ofstream(fFile()) << "<zanthor_settings game_name=\"ZantHOR Game\" resolution=\"800 600\" />";
  game->fLoadConfig();
  EXPECT_EQ(game->company_name, "") << "a missing attribute gives an empty text";
  EXPECT_EQ(game->resolution.x, 800);
  EXPECT_EQ(game->resolution.y, 600);

  std::ofstream(fFile()) << "<zanthor_settings game_name=\"G\" company_name=\"C\" resolution=\"640\" />";
  // The first load emptied company_name, which is also a folder in the path, so it has to be put
  // back or the second load would look for the file elsewhere.
  game->company_name = "ZantHOR";
  game->fLoadConfig();
  EXPECT_EQ(game->game_name, "G");
  EXPECT_EQ(game->resolution.x, 800) << "one number leaves the resolution as it was";
}

TEST_F(Config, SaveUsesTheCurrentNamesAsTheFolder) {
  game->fSetCompanyName("Studio");
  game->fSetGameName("Cross");
  game->resolution = ZS_POINT(1280, 720);
  game->fSaveConfig();
  const std::string text = fRead(fixture.folder / "user" / "Studio" / "Cross" / "config.xml");
  EXPECT_NE(text.find("resolution=\"1280 720\""), std::string::npos) << text;
}

}  // namespace
}  // namespace ZAN
