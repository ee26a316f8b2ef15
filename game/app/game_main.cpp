/*
 * Runs the program from start-up to shutdown through callbacks placed in the engine's slots.
 * fGameMain installs them, starts the engine and enters the frame loop, while the init callback
 * mounts the data, reads the configuration and starts a loading job on another thread. gAppState
 * decides whether input and frames go to the loading screen or to the game. It turns from 0 to 1
 * in fEndLoading, on the main thread, once the loading screen has finished. Shutdown joins the job
 * before it frees the screens, the services and the mounted groups.
 */
#include "game/app/game_main.h"

#include <cstdint>
#include <string>

#include "engine/SERVICE/callback.h"
#include "engine/SERVICE/game.h"
#include "engine/SERVICE/result_codes.h"
#include "engine/audio/sound_bank.h"
#include "engine/objects/string_table.h"
#include "engine/platform/posix/memory.h"
#include "engine/platform/posix/shell.h"
#include "engine/platform/posix/thread.h"
#include "engine/platform/timer.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "engine/resources/file_system.h"
#include "engine/resources/repository.h"
#include "engine/text/utf8.h"
#include "engine/windows/window_manager.h"
#include "game/app/game.h"
#include "game/app/game_config.h"
#include "game/app/game_player.h"
#include "game/app/game_services.h"
#include "game/app/player_list.h"
#include "game/app/loader_screen.h"
#include "game/app/resource_list.h"
#include "game/app/screen_bars.h"
#include "game/app/start_fault.h"
#include "game/puzzle/gameplay.h"

namespace game {

int gAppState = 0;
G_LOADER_SCREEN* gLoaderScreen = nullptr;
GG_GAMEPLAY* gLevelScreen = nullptr;

namespace {

const char* const GAME_FILE = "game.xml";
const char* const RESOURCE_LIST_FILE = "data/share/main/other resource_list.xml";
const uint32_t CLEAR_COLOR = 0xff444444;
// Handed to the timer as its maxDelta. At the target of 60 frames a second a frame lasts about
// 0.0167 s, so the limit is two normal frames.
const float LARGEST_FRAME_SECONDS = 1.0f / 30.0f;
const float NO_PLAYER_VOLUME = 0.8f;
// Pictures of a screen (1024x768 and the like) and their uploads are well
// above this; the many small blocks of a frame are well below.
const size_t LARGE_BLOCK_BYTES = size_t(1) << 20;

// Set in fEndLoading when the job's result is negative. It then turns fGameMain's return code into
// a failure and makes shutdown report the fault.
bool gLoadingFailed = false;

// The slots fGameMain fills, in the order it fills them.
struct GG_SLOT {
  ZAN::ZS_CALLBACK** slot;
  ZAN::ZT_CALLBACK_FUNCTION function;
};

const GG_SLOT GAME_SLOTS[] = {
    {&ZAN::zcON_UPDATE, &fOnAppUpdate},         {&ZAN::zcON_DRAW, &fOnAppFrame},
    {&ZAN::zcON_INIT, &fOnAppInit},             {&ZAN::zcON_KEY_DOWN, &fOnAppKeyDown},
    {&ZAN::zcON_KEY_UP, &fOnAppKeyUp},          {&ZAN::zcON_MOUSE_MOVE, &fOnAppMouseMove},
    {&ZAN::zcON_SHUTDOWN, &fOnAppShutdown},     {&ZAN::zcON_EXIT, &fOnAppExit},
    {&ZAN::zcON_DEACTIVATE, &fOnAppDeactivate}, {&ZAN::zcON_ACTIVATE, &fOnAppActivate},
};

// The key code travels in the pointer's own value, so the argument must not be dereferenced.
int fKey(void* argument) { return static_cast<int>(reinterpret_cast<intptr_t>(argument)); }

void fSetGroupVolumes(float music, float sounds) {
  fGetSoundBank()->fSetGroupVolume("music", music);
  fGetSoundBank()->fSetGroupVolume("sounds", sounds);
}

void fOpenExitFile(const std::string& file) {
  // An edition that names no file opens nothing. Without this test the bare root path would be
  // handed to the shell.
  if (file.empty()) return;
  ZAN::fShellOpenString(ZAN::zcAPP_FILE_SYSTEM->fGetRootPath() + file);
}

// The end of the loading state, in the frame in which the screen finished.
void fEndLoading() {
  if (gLoaderScreen->fGetJobResult() < 0) {
    gLoadingFailed = true;
    ZAN::zcGAME->running = false;
  } else {
    // Saving is allowed here, on the success path, so a load that failed does not lead to a save
    // over the player's file.
    fGetGGame()->fSetSavingAllowed(true);
  }
  fFinishLoading();
  // fOnAppFrame uses gLoaderScreen without a null test while the state is 0, so the state must
  // change together with the deletion below.
  gAppState = 1;
  gLoaderScreen->fReleaseGraphics();
  delete gLoaderScreen;
  gLoaderScreen = nullptr;
  // What the loading held for its own use (its pictures, the documents the
  // job read and let go, its buffers) is not needed again.
  ZAN::zcAPP_REPOSITORY->fCollect();
}

}  // namespace

void fInstallGameCallbacks() {
  // Set before the engine starts, since fGameMain and the callbacks reach the engine through this
  // pointer.
  ZAN::zcGAME = ZAN::ZC_GAME::fGetGame();
  for (const GG_SLOT& entry : GAME_SLOTS) {
    // Frees a callback already in the slot, so installing twice does not leak. Deleting null does
    // nothing.
    delete *entry.slot;
    *entry.slot = ZAN::fCreateCallback(entry.function, nullptr, nullptr);
  }
}

int fGameMain(void*) {
  // Set before anything is loaded. The limit, 1 << 20, is 1048576 bytes; a 1024x768 picture at
  // four bytes a pixel takes 3145728 and so lies above it.
  ZAN::posix::fReturnLargeBlocksOnFree(LARGE_BLOCK_BYTES);
  fInstallGameCallbacks();
  // After a failed start the frame loop is never entered, so the shutdown callback is called by
  // hand to free what the init callback had made.
  if (ZAN::zcGAME->fStartUp("") < 0) {
    fOnAppShutdown(nullptr);
    return ZAN::RC_MAIN_FAILED;
  }
  ZAN::zcAPP_RENDERER->fSetClearColor(CLEAR_COLOR);
  ZAN::zcGAME->fRun();
  return gLoadingFailed ? ZAN::RC_MAIN_FAILED : ZAN::RC_MAIN_DONE;
}

int fOnAppUpdate(void*) { return ZAN::RC_OK; }

int fOnAppInit(void*) {
  ZAN::zcGAME->targetFps = 60;
  ZAN::zcGAME->targetUps = 60;
  ZAN::zcAPP_TIMER->maxDelta = LARGEST_FRAME_SECONDS;
  ZAN::ZC_REPOSITORY& repository = *ZAN::zcAPP_REPOSITORY;
  // The groups are mounted before the configuration and the resource list are read, as the list's
  // own file lies in one of them.
  repository.fMount("", nullptr);
  repository.fMount("data", nullptr);
  repository.fMount("data/share/main/other", fGetArchivePassword());
  repository.fMount("data/share/image/gui", fGetArchivePassword());
  // The list is not tried when the configuration fails, so the fault reported is that of the first
  // step that failed.
  if (!fLoadGameConfig(GAME_FILE) || !fMountResourceList(RESOURCE_LIST_FILE)) {
    fReportStartFault();
    return ZAN::RC_LOAD_FAILED;
  }
  // The screen reads its pictures as they are needed, the job starts at
  // once.
  gLoaderScreen = new G_LOADER_SCREEN(&fRunLoadJob);
  // Started after the pointer is stored, so that shutdown can find the screen and stop its job.
  gLoaderScreen->fStart();
  return ZAN::RC_OK;
}

int fRunLoadJob(ZAN::ZC_LOADER* loader) {
  gGame& theGame = *fGetGGame();
  loader->fSetProgress(10);
  // A stop request is looked at here, once. A stop that comes later lets the remaining steps run
  // to their end, and shutdown waits for them in fStopJob.
  if (!theGame.fLoad() || ZAN::fStopRequested()) {
    loader->fSetProgress(100);
    return ZAN::RC_LOAD_FAILED;
  }
  loader->fSetProgress(40);
  gLevelScreen = new GG_GAMEPLAY;
  // The scene is in place before the windows are preloaded and the title opens, and the title
  // comes last, when what it may need exists.
  theGame.fSetScene(gLevelScreen);
  theGame.fPreloadWindows();
  loader->fSetProgress(70);
  fGetWindowManager()->fRefreshAll();
  theGame.fOpenTitle();
  loader->fSetProgress(100);
  return ZAN::RC_OK;
}

// The state is tested again for drawing. When loading ends, the switch comes after the loading
// screen's last draw, so the game gets its first update in the next frame, before its first draw.
// The bars are drawn last and lie over either picture.
int fOnAppFrame(void*) {
  if (gAppState == 0) {
    gLoaderScreen->fUpdate();
  } else {
    fGetGGame()->fUpdate();
    fGetSoundBank()->fUpdate();
  }
  if (gAppState == 0) {
    gLoaderScreen->fDraw();
    if (gLoaderScreen->fIsFinished()) fEndLoading();
  } else {
    fGetGGame()->fDraw();
  }
  fDrawScreenBars();
  return ZAN::RC_OK;
}

int fFinishLoading() {
  GG_PLAYER_LIST& players = *fGetPlayerList();
  // The loading job kept what it found wrong with the save for this thread.
  players.fGetNotices().fSetTexts(fGetStringTable());
  players.fGetNotices().fShowDamage();
  fGetGGame()->fSelectPlayer(players.fGetCurrentPlayer());
  gGame::fStartMusic();
  const std::wstring title = fGetStringTable()->fGetWideText("window_title");
  if (ZAN::zcAPP_WINDOW) ZAN::zcAPP_WINDOW->fSetTitle(ZAN::fEncodeUtf8(title));
  return ZAN::RC_OK;
}

bool fHasLoadingFailed() { return gLoadingFailed; }

int fOnAppKeyDown(void* key) {
  if (gAppState == 0) {
    if (gLoaderScreen) gLoaderScreen->fSkipSplash();
  } else {
    fGetGGame()->fOnKeyDown(fKey(key));
  }
  return ZAN::RC_OK;
}

int fOnAppKeyUp(void* key) {
  // Releases and mouse moves during loading are dropped, as the loading job may still be building
  // the game.
  if (gAppState == 1) fGetGGame()->fOnKeyUp(fKey(key));
  return ZAN::RC_OK;
}

int fOnAppMouseMove(void*) {
  if (gAppState == 1) fGetGGame()->fOnMouseMove();
  return ZAN::RC_OK;
}

int fOnAppDeactivate(void*) {
  gGame* theGame = fGetGGame();
  if (!theGame) return 0;
  // While loading, nothing is muted, paused or saved, because the job may still be filling the
  // player list on its own thread.
  if (gAppState == 0) return 1;
  fSetGroupVolumes(0.0f, 0.0f);
  // A level that is over has nothing to pause: its end is already on its way.
  if (gLevelScreen && gLevelScreen->active && !gLevelScreen->paused && !gLevelScreen->fIsLevelOver()) {
    theGame->fPauseLevel();
    fGetWindowManager()->fOpenWindow("GP_Menu", false);
  }
  theGame->fSavePlayers();
  return 0;
}

int fOnAppActivate(void*) {
  if (!fGetGGame()) return 0;
  if (gAppState == 0) return 1;
  // Brings back the volumes that fOnAppDeactivate set to zero, from the player's settings or 0.8
  // without a player. A level paused there stays paused.
  if (GG_PLAYER* player = fGetPlayerList()->fGetCurrentPlayer()) {
    fSetGroupVolumes(player->fGetMusicVolume(), player->fGetSoundVolume());
    player->fGetHearts().fUpdate();
  } else {
    fSetGroupVolumes(NO_PLAYER_VOLUME, NO_PLAYER_VOLUME);
  }
  return 0;
}

int fOnAppExit(void*) {
  ZAN::zcGAME->running = false;
  return ZAN::RC_OK;
}

int fOnAppShutdown(void*) {
  // A job still loading is stopped and joined before anything it uses goes.
  if (gLoaderScreen) gLoaderScreen->fStopJob();
  // The game lets go of the level screen before that is deleted, so it never holds a dangling
  // scene.
  if (gGame* theGame = fGetGGame()) theGame->fSetScene(nullptr);
  delete gLoaderScreen;
  gLoaderScreen = nullptr;
  delete gLevelScreen;
  gLevelScreen = nullptr;
  fDestroyGameGlobals();
  if (ZAN::zcAPP_REPOSITORY) {
    ZAN::zcAPP_REPOSITORY->fCollect();
    // The groups are unmounted after the services that use them are gone, with the inner groups
    // before "data" and the root.
    fUnmountResourceList();
    for (const char* group : {"data/share/main/other", "data/share/image/gui", "data", ""})
      ZAN::zcAPP_REPOSITORY->fUnmount(group);
  }
  if (gLoadingFailed) fReportStartFault();
  const GG_EDITION_CONFIG& edition = fGetEditionConfig();
  fOpenExitFile(edition.url_file);
  fOpenExitFile(edition.exe_file);
  for (size_t index = 0; index < 8; ++index) {
    delete *GAME_SLOTS[index].slot;
    *GAME_SLOTS[index].slot = nullptr;
  }
  return ZAN::zcGAME->fShutDown();
}

}  // namespace game
