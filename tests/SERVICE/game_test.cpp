#include "engine/SERVICE/game.h"

#include <gtest/gtest.h>

#include <atomic>
#include <iterator>
#include <chrono>
#include <thread>

#include "engine/SERVICE/app_services.h"
#include "engine/SERVICE/callback.h"
#include "engine/SERVICE/result_codes.h"
#include "engine/platform/input.h"
#include "engine/platform/random.h"
#include "engine/resources/file_system.h"
#include "stand_in_services.h"

namespace ZAN {
namespace {

using test::zcSTAND_IN;
using ZT_LOG = std::vector<std::string>;

int gInitResult = 5;
int fInit(void*) {
  // The bracketed letters prove that the three services are ready by the time the host's init
  // callback runs.
  zcSTAND_IN.log.push_back("init[" + test::fPresentServices() + "]");
  return gInitResult;
}

class App : public testing::Test {
 protected:
  void SetUp() override {
    game = ZC_GAME::fGetGame();
    zcGAME = game;
  }
  void TearDown() override {
    // Also called in the middle of a test, so it must work twice: deleting a null slot does
    // nothing, and clearing each slot prevents a second delete.
    for (ZS_CALLBACK** slot : {&zcON_INIT, &zcON_UPDATE, &zcON_DRAW, &zcON_SHUTDOWN, &zcON_KEY_DOWN}) {
      delete *slot;
      *slot = nullptr;
    }
  }
  test::ZC_APP_FIXTURE fixture;
  ZC_GAME* game = nullptr;
};

TEST_F(App, MakingTheApplicationEntersResources) {
  EXPECT_EQ(ZC_GAME::fGetGame(), game);
  EXPECT_EQ(zcAPP_FILE_SYSTEM, ZC_FILE_SYSTEM::fGetFileSystem());
  // The temporary folder may be reached through a symbolic link, while current_path reports the
  // resolved path, so the expected side is resolved too.
  EXPECT_EQ(std::filesystem::current_path(), std::filesystem::canonical(fixture.folder / "Resources"));
  EXPECT_EQ(game->game_name, "ZantHOR Game");
  EXPECT_EQ(game->resolution.x, 1024);
  EXPECT_EQ(game->targetFps, 60);
  EXPECT_EQ(game->targetUps, 0);
}

TEST_F(App, StartUpCreatesServicesInOrderThenFiresInit) {
  zcON_INIT = fCreateCallback(&fInit, nullptr, nullptr);
  EXPECT_EQ(game->fStartUp("Title"), 5);
  EXPECT_EQ(zcSTAND_IN.log, (ZT_LOG{"window Title 1024x768[I]", "renderer 1024x768 00[I]", "sound[ITR]",
                                    "repository[ITR]", "init[ITR]"}));
  EXPECT_EQ(game->game_name, "Title");
  EXPECT_EQ(game->desktopSize.x, 1920);
  EXPECT_EQ(zcINPUT, zcAPP_INPUT);
  EXPECT_EQ(zcAPP_TIMER->output, &zcFRAME_DELTA);
  EXPECT_EQ(zcRANDOM, zcAPP_RANDOM);
  EXPECT_EQ(zcAPP_RANDOM->fNext(), 1013904223) << "seeded with 0";
  ASSERT_NE(zcON_FRAME, nullptr);
  ASSERT_NE(zcON_RELEASE_OBJECT, nullptr);
  int object = 0;
  EXPECT_EQ(fFire(zcON_RELEASE_OBJECT, &object), 0);
  EXPECT_EQ(zcSTAND_IN.released, &object);
  game->fShutDown();
}

TEST_F(App, StartUpWarningsAndEmptyInit) {
  // Start-up must cope with an unset zcGAME: it shows a message box, sets the pointer itself and
  // carries on. Missing sound is likewise only a warning, as the repository is still created after
  // it.
  zcGAME = nullptr;
  zcSTAND_IN.soundOpens = false;
  EXPECT_EQ(game->fStartUp(""), RC_MISSING) << "an empty zcON_INIT slot";
  EXPECT_EQ(zcSTAND_IN.log,
            (ZT_LOG{"box SERVICE\\ZC_GAME_SERVICE_ONE: ZC_GAME not exist. Need do some zcGAME = ZC_GAME::fGetGame();",
                    "window  1024x768[I]", "renderer 1024x768 00[I]", "sound[ITR]",
                    "box Warning: No sound device has been detected. The game will continue without audio.",
                    "repository[ITR]"}));
  EXPECT_EQ(zcGAME, game);
  game->fShutDown();
}

TEST_F(App, StartUpFailsWhenNoWindowCanBeMade) {
  zcON_INIT = fCreateCallback(&fInit, nullptr, nullptr);
  zcSTAND_IN.windowOpens = false;
  EXPECT_EQ(game->fStartUp(""), RC_MAIN_FAILED);
  EXPECT_EQ(zcSTAND_IN.log, (ZT_LOG{"window  1024x768[I]"})) << "nothing after the window, no zcON_INIT";
  // A failed start-up must leave the game unable to run, yet fShutDown still has to delete what
  // was already made, here the input service.
  EXPECT_EQ(game->fRun(), RC_FAIL);
  EXPECT_EQ(game->fShutDown(), RC_OK) << "a partial start-up shuts down cleanly";
  EXPECT_EQ(zcAPP_INPUT, nullptr);
}

TEST_F(App, StartUpFailsWithTheReasonWhenTheRendererHasNoDevice) {
  zcON_INIT = fCreateCallback(&fInit, nullptr, nullptr);
  zcSTAND_IN.rendererStarts = false;
  EXPECT_EQ(game->fStartUp(""), RC_MAIN_FAILED);
  ASSERT_EQ(zcSTAND_IN.log.size(), 3u);
  EXPECT_EQ(zcSTAND_IN.log[2], "box Error: no drawing device") << "nothing after the renderer, no zcON_INIT";
  EXPECT_EQ(game->fShutDown(), RC_OK);
}

TEST_F(App, ShutDownWaitsForEngineThreadsThenDeletesInOrder) {
  game->fStartUp("");
  ZS_CALLBACK* hostSlot = fCreateCallback(&fInit, nullptr, nullptr);
  // Filled after fStartUp, so init does not fire here; the slot is only there to show that
  // shutdown leaves the host's callbacks alone.
  zcON_INIT = hostSlot;

  // A loading job that is still busy when shutdown begins, and ignores
  // stop requests.
  static std::atomic<bool> jobDone{false};
  // A lambda without captures can be passed as a plain thread function, which is why jobDone is
  // static. Were shutdown not to wait for this thread, jobDone would most likely still be false
  // 100 ms too early.
  ZS_THREAD* job = fCreateThread(
      [](void*) {
        std::this_thread::sleep_for(std::chrono::milliseconds(100));
        jobDone = true;
        return 1;
      },
      nullptr);
  zcSTAND_IN.log.clear();
  // Normally fRun starts this thread, but the test never runs the loop. Its function ends only on
  // a stop request, so fShutDown has to send one before it waits.
  game->soundThread = fCreateThread(test::fStandInServices().fSoundThreadLoop, nullptr);
  // Kept because fShutDown clears game->soundThread, while the exit code is read afterwards.
  ZS_THREAD* sound = game->soundThread;

  EXPECT_EQ(game->fShutDown(), RC_OK);
  EXPECT_TRUE(jobDone);
  EXPECT_EQ(job->fGetExitCode(), 1);
  EXPECT_EQ(sound->fGetExitCode(), RC_FINISHED);
  EXPECT_EQ(game->soundThread, nullptr);
  // Input is gone before the renderer is deleted; the timer and the random generator go after the
  // window and before the sound manager, hence the empty brackets.
  EXPECT_EQ(zcSTAND_IN.log, (ZT_LOG{"delete renderer[TR]", "delete window[TR]", "delete sound[]",
                                    "delete repository[]"}));
  EXPECT_EQ(zcAPP_INPUT, nullptr);
  EXPECT_EQ(zcINPUT, nullptr);
  EXPECT_EQ(zcRANDOM, nullptr);
  EXPECT_EQ(zcON_FRAME, nullptr);
  EXPECT_EQ(zcON_RELEASE_OBJECT, nullptr);
  EXPECT_EQ(zcON_INIT, hostSlot) << "the host's slots stay";
}

TEST_F(App, RunBeforeStartUpReturnsAtOnce) {
  EXPECT_EQ(game->fRun(), RC_FAIL);
  EXPECT_EQ(game->soundThread, nullptr);
  EXPECT_FALSE(game->running);
}

int gUpdates = 0, gDraws = 0, gShutdowns = 0;
int fCountUpdate(void*) {
  // Stops the loop from inside the third update, so a draw count of 2 shows that the rest of that
  // pass was skipped.
  if (++gUpdates == 3) zcGAME->running = false;
  return 0;
}
int fCountDraw(void*) { return ++gDraws; }
int fCountShutdown(void*) {
  ++gShutdowns;
  return 77;
}
int fStopOnKey(void*) {
  zcGAME->running = false;
  return 0;
}

TEST_F(App, ClearingRunningEndsThePassBeforeDrawingAndShutdownFiresOnce) {
  struct Case {
    const char* where;
    bool fromInput;
  };
  for (const Case& c : {Case{"update slot", false}, Case{"input slot", true}}) {
    SCOPED_TRACE(c.where);
    gUpdates = gDraws = gShutdowns = 0;
    // With both rates unlimited each full pass updates and draws once, so the counters count
    // passes whatever the fake clock says.
    game->targetFps = 0;
    game->targetUps = 0;
    game->fStartUp("");
    zcON_DRAW = fCreateCallback(&fCountDraw, nullptr, nullptr);
    zcON_SHUTDOWN = fCreateCallback(&fCountShutdown, nullptr, nullptr);
    if (c.fromInput) {
      zcON_UPDATE = nullptr;
      zcON_KEY_DOWN = fCreateCallback(&fStopOnKey, nullptr, nullptr);
      // With no update callback in this case, gUpdates counts message pumps instead. The third one
      // sends a key, and the key callback clears running.
      zcSTAND_IN.onPump = [] {
        if (++gUpdates == 3) zcAPP_INPUT->fOnKeyDown(65);
      };
    } else {
      zcON_UPDATE = fCreateCallback(&fCountUpdate, nullptr, nullptr);
    }
    EXPECT_EQ(game->fRun(), 77);
    EXPECT_EQ(gUpdates, 3);
    EXPECT_EQ(gDraws, 2) << "the third pass ends before its draw step";
    EXPECT_EQ(gShutdowns, 1);
    EXPECT_FALSE(game->running);
    EXPECT_EQ(ZC_GAME::fFrame(nullptr), RC_STOP);
    ASSERT_NE(game->soundThread, nullptr);
    ZS_THREAD* sound = game->soundThread;
    game->fShutDown();
    EXPECT_EQ(sound->fGetExitCode(), RC_FINISHED);
    zcSTAND_IN.onPump = nullptr;
    // Frees this case's callbacks so that the next start-up begins with empty slots.
    TearDown();
  }
}

TEST_F(App, VideoModeChangesOnlyWhenItDiffers) {
  game->fSetVideoMode(1024, 768, false, false);
  EXPECT_TRUE(zcSTAND_IN.log.empty());
  game->fSetVideoMode(800, 600, true, false);
  // The two digits are the flags in argument order: 10 means the first is set and the second is
  // not. The window is changed before the renderer.
  EXPECT_EQ(zcSTAND_IN.log, (ZT_LOG{"window mode 800x600 10", "renderer mode 800x600 10"}));
  EXPECT_EQ(game->resolution.x, 800);
  EXPECT_TRUE(game->fullscreen);
  game->fSetVideoMode(800, 600, true, true);
  EXPECT_EQ(zcSTAND_IN.log.size(), 4u) << "any one of the four values counts";
}

TEST_F(App, RateSettersResetTheirSums) {
  game->updateAccumulator = 0.5f;
  game->updateCount = 9;
  game->drawAccumulator = 0.25f;
  game->drawCount = 4;
  game->fSetUpdateRate(30);
  EXPECT_EQ(game->targetUps, 30);
  EXPECT_EQ(game->updateAccumulator, 0.0f);
  EXPECT_EQ(game->updateCount, 0);
  EXPECT_EQ(game->drawCount, 4) << "the draw sums are the frame rate's";
  game->fSetFrameRate(0);
  EXPECT_EQ(game->targetFps, 0);
  EXPECT_EQ(game->drawAccumulator, 0.0f);
  EXPECT_EQ(game->drawCount, 0);
}

TEST_F(App, NamesResourcesFolderAndMouse) {
  game->fSetGameName("Cross");
  game->fSetCompanyName("Studio");
  EXPECT_EQ(game->game_name, "Cross");
  EXPECT_EQ(game->company_name, "Studio");
  // A mixed path: the backslash must come out as a slash, and the folder is taken relative to the
  // root path.
  game->fSetResourcesFolder("Other\\Data/");
  EXPECT_EQ(zcAPP_FILE_SYSTEM->fGetResourcesPath(), zcAPP_FILE_SYSTEM->fGetRootPath() + "Other/Data/");

  // The input service exists only after start-up, so the mouse cannot be tested before it.
  game->fStartUp("");
  zcAPP_INPUT->fOnMouseMove(12, 34);
  int x = 0, y = 0;
  game->fGetMousePosition(&x, &y);
  EXPECT_EQ(x, 12);
  EXPECT_EQ(y, 34);
  game->fShutDown();
}

}  // namespace
}  // namespace ZAN

namespace ZAN {
namespace {

TEST(EngineServices, EveryEntryIsWiredAndInstalledByDefault) {
  const ZS_APP_SERVICES& s = fEngineServices();
  // Casting to one pointer type lets functions of different signatures share an array, and the
  // index names the entry that is missing. A service added to the table has to be added here too.
  const void* entries[] = {
      reinterpret_cast<const void*>(s.fCreateWindow),       reinterpret_cast<const void*>(s.fMessageBox),
      reinterpret_cast<const void*>(s.fSetWindowMode),      reinterpret_cast<const void*>(s.fPumpMessages),
      reinterpret_cast<const void*>(s.fDeleteWindow),       reinterpret_cast<const void*>(s.fCreateRenderer),
      reinterpret_cast<const void*>(s.fHasRenderer),        reinterpret_cast<const void*>(s.fBeginFrame),
      reinterpret_cast<const void*>(s.fEndFrame),           reinterpret_cast<const void*>(s.fSetRendererMode),
      reinterpret_cast<const void*>(s.fDeleteRenderer),     reinterpret_cast<const void*>(s.fCreateSoundManager),
      reinterpret_cast<const void*>(s.fDeleteSoundManager), reinterpret_cast<const void*>(s.fSoundThreadLoop),
      reinterpret_cast<const void*>(s.fCreateRepository),   reinterpret_cast<const void*>(s.fDeleteRepository),
      reinterpret_cast<const void*>(s.fReleaseResourceObject)};
  for (size_t i = 0; i < std::size(entries); ++i) EXPECT_NE(entries[i], nullptr) << "entry " << i;
  EXPECT_EQ(fAppServices().fCreateWindow, s.fCreateWindow);

  const ZS_APP_SERVICES before = fSetAppServices(ZS_APP_SERVICES());
  EXPECT_EQ(before.fBeginFrame, s.fBeginFrame);
  EXPECT_EQ(fAppServices().fBeginFrame, nullptr);
  // The table is global, so the engine's entries must go back or later tests would meet null
  // functions.
  fSetAppServices(before);
}

}  // namespace
}  // namespace ZAN
