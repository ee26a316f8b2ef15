#include "game/app/game_main.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <iterator>
#include <string>

#include "engine/SERVICE/callback.h"
#include "engine/SERVICE/game.h"
#include "engine/SERVICE/result_codes.h"
#include "engine/audio/sound_bank.h"
#include "engine/platform/posix/thread.h"
#include "engine/windows/window_manager.h"
#include "game/app/game.h"
#include "game/app/player_list.h"
#include "game/app/game_services.h"
#include "game/app/game_start_fixture.h"
#include "game/app/loader_screen.h"
#include "support/wait.h"

namespace game::test {
namespace {

const char* const kOther = "data/share/main/other";

class GameMainTest : public GG_GAME_START_TEST {};

TEST_F(GameMainTest, LoadingEndsWithTheTitleOpenAndSavesAtShutdown) {
  ASSERT_EQ(fStartUp(), ZAN::RC_OK);
  ASSERT_NE(gLoaderScreen, nullptr);
  ASSERT_TRUE(fRunUntilLoaded());
  EXPECT_EQ(gLoaderScreen, nullptr);
  EXPECT_NE(gLevelScreen, nullptr);
  EXPECT_TRUE(ZAN::zcGAME->running);
  EXPECT_TRUE(fGetWindowManager()->fIsOpen("Title"));
  EXPECT_TRUE(fGetWindowManager()->fIsOpen("Title_Top"));
  EXPECT_FALSE(fHasLoadingFailed());
  // Only what the title shows is loaded; a window behind it loads as it
  // opens.
  ZAN::G_WINDOW* packs = fGetWindowManager()->fFindWindow("Packs");
  ASSERT_NE(packs, nullptr);
  EXPECT_FALSE(packs->fIsLoaded());
  EXPECT_FALSE(fGetWindowManager()->fFindWindow("Options")->fIsLoaded());
  fGetWindowManager()->fOpenWindow("Packs", true);
  EXPECT_TRUE(packs->fIsLoaded());
  fShutDown();
  EXPECT_TRUE(fUserFileExists("players.save"));
  EXPECT_TRUE(fUserFileExists("game.xml"));
}

// Each required file of the content load, missing in turn: the load fails
// naming it, the run ends after the loading screen, and nothing is saved.
struct RemovedFile {
  const char* group;
  const char* name;
};

// Test names are read before the run and again in it: they hold the case's
// name, never its addresses.
void PrintTo(const RemovedFile& value, std::ostream* out) { *out << value.name; }

class MissingContentTest : public GG_GAME_START_TEST, public testing::WithParamInterface<RemovedFile> {};

TEST_P(MissingContentTest, LoadingFailsNamingTheFileAndSavesNothing) {
  const RemovedFile& removed = GetParam();
  fRepackGroup(removed.group, removed.name);
  ASSERT_EQ(fStartUp(), ZAN::RC_OK);
  ASSERT_TRUE(fRunUntilLoaded());
  EXPECT_TRUE(fHasLoadingFailed());
  EXPECT_FALSE(ZAN::zcGAME->running);
  testing::internal::CaptureStderr();
  fShutDown();
  const std::string errors = testing::internal::GetCapturedStderr();
  ASSERT_FALSE(boxes.empty());
  EXPECT_EQ(boxes.back().first, "Error");
  EXPECT_NE(boxes.back().second.find(removed.name), std::string::npos) << boxes.back().second;
  EXPECT_NE(errors.find(boxes.back().second), std::string::npos) << errors;
  EXPECT_FALSE(fUserFileExists("players.save"));
  EXPECT_FALSE(fUserFileExists("game.xml"));
}

INSTANTIATE_TEST_SUITE_P(Files, MissingContentTest,
                         testing::Values(RemovedFile{"data/share/font", "fonts.xml"},
                                         RemovedFile{"data/en", "strings.xml"},
                                         RemovedFile{kOther, "player.xml"},
                                         RemovedFile{"data/share/main/GameProcess", "tutorial.xml"},
                                         RemovedFile{kOther, "sound.xml"},
                                         RemovedFile{kOther, "store.xml"},
                                         RemovedFile{kOther, "trophies.xml"},
                                         RemovedFile{kOther, "packs_description.xml"},
                                         RemovedFile{kOther, "gCursor.xml"},
                                         RemovedFile{kOther, "windows.xml"}),
                         [](const testing::TestParamInfo<RemovedFile>& info) {
                           std::string name = info.param.name;
                           return name.substr(0, name.find('.'));
                         });

// A close request while the job may still run: the job is stopped and
// joined before anything it uses goes, and nothing is saved.
TEST_F(GameMainTest, ACloseDuringLoadingSavesNothing) {
  ASSERT_EQ(fStartUp(), ZAN::RC_OK);
  fFrame();
  ZAN::fFire(ZAN::zcON_EXIT);
  EXPECT_FALSE(ZAN::zcGAME->running);
  fShutDown();
  EXPECT_EQ(gLoaderScreen, nullptr);
  EXPECT_EQ(fGetGGame(), nullptr);
  EXPECT_FALSE(fUserFileExists("players.save"));
  EXPECT_FALSE(fUserFileExists("game.xml"));
}

TEST_F(GameMainTest, ThePlayerMadeByDefaultIsSelectedWhenLoadingEnds) {
  std::string editions;
  {
    std::ifstream built(fBuiltEntry(kOther, "editions.xml"));
    editions.assign(std::istreambuf_iterator<char>(built), {});
  }
  editions.replace(editions.find("<default_player param=\"0\"/>"), 27, "<default_player param=\"1\"/>");
  fRepackGroup(kOther, "editions.xml", {{"editions.xml", editions}});
  ASSERT_EQ(fStartUp(), ZAN::RC_OK);
  ASSERT_TRUE(fRunUntilLoaded());
  GG_PLAYER_LIST& players = *fGetPlayerList();
  ASSERT_EQ(players.fGetPlayerCount(), 1);
  ASSERT_NE(players.fGetCurrentPlayer(), nullptr);
  EXPECT_EQ(players.fGetCurrentPlayer()->fGetName(), L"player");
  EXPECT_FLOAT_EQ(fGetSoundBank()->fFindGroup("music")->fGetGain() * 100.0f,
                  players.fGetCurrentPlayer()->fGetMusicVolume());
}

}  // namespace
}  // namespace game::test

namespace game::test {
namespace {

// A close request at a point of the loading: the job is stopped and joined
// before anything it uses is deleted, and nothing is saved. ThreadSanitizer
// runs these too (tools/tests.d/app-tsan.sh).
struct ClosePoint {
  const char* name;
  int progress;    // close once the job has reported this much
  bool fadeOpens;  // close while the fade at the end opens
};

void PrintTo(const ClosePoint& value, std::ostream* out) { *out << value.name; }

// How long the job may take to report its progress.
const int kJobBoundMs = 30000;

class LoadingCloseTest : public GG_GAME_START_TEST, public testing::WithParamInterface<ClosePoint> {};

TEST_P(LoadingCloseTest, ACloseStopsTheJobAndSavesNothing) {
  const ClosePoint& point = GetParam();
  ASSERT_EQ(fStartUp(), ZAN::RC_OK);
  ZAN::ZS_THREAD* loader = gLoaderScreen->thread;
  fFrame();
  ASSERT_TRUE(ZAN::test::fWaitUntil([&] { return gLoaderScreen->fGetProgress() >= point.progress; },
                                    kJobBoundMs, 1));
  if (point.fadeOpens) {
    while (gLoaderScreen->fHasSplashLeft()) ZAN::fFire(ZAN::zcON_KEY_DOWN, ZAN::fKeyArgument(32));
    loader->fJoin();
    fFrame();
    ASSERT_NE(gLoaderScreen, nullptr);
    ASSERT_TRUE(fGetWindowManager()->fIsOpen("Fade_Transition"));
  }
  fFrame();
  ZAN::fFire(ZAN::zcON_EXIT);
  fShutDown();
  EXPECT_NE(loader->fGetExitCode(), ZAN::THREAD_STILL_ACTIVE);
  EXPECT_FALSE(fUserFileExists("players.save"));
  EXPECT_FALSE(fUserFileExists("game.xml"));
}

INSTANTIATE_TEST_SUITE_P(Points, LoadingCloseTest,
                         testing::Values(ClosePoint{"FirstFrame", 0, false}, ClosePoint{"Progress40", 40, false},
                                         ClosePoint{"Progress70", 70, false}, ClosePoint{"Progress100", 100, false},
                                         ClosePoint{"FadeOpening", 100, true}),
                         testing::PrintToStringParamName());

}  // namespace
}  // namespace game::test
