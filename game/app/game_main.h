#pragma once

namespace ZAN {
class ZC_LOADER;
class G_GAMEPLAY;
}  // namespace ZAN

namespace game {

class G_LOADER_SCREEN;
class GG_GAMEPLAY;

// The game's main module: the main function that the program entry fires,
// the callbacks it puts into the engine's slots, and the loading job.
//
// 0 while the loading screen runs, 1 once the game runs; it changes once.
extern int gAppState;
// Made by the init callback, deleted when loading ends (or at shutdown).
extern G_LOADER_SCREEN* gLoaderScreen;
// The one level screen, made by the loading job, deleted at shutdown.
extern GG_GAMEPLAY* gLevelScreen;

// 100500 after the frame loop; -100500 when start-up or loading failed
// (the player was told what failed).
int fGameMain(void*);
// zcGAME and the ten slots, as the main function sets them first.
void fInstallGameCallbacks();

int fOnAppUpdate(void*);
int fOnAppFrame(void*);
int fOnAppInit(void*);
int fOnAppKeyDown(void* key);
int fOnAppKeyUp(void* key);
int fOnAppMouseMove(void*);
int fOnAppShutdown(void*);
int fOnAppExit(void*);
int fOnAppDeactivate(void*);
int fOnAppActivate(void*);

// Loader thread: the content, the level screen, the title. 1, or -112 when
// the content did not load or a stop was asked for.
int fRunLoadJob(ZAN::ZC_LOADER* loader);
// Main thread, when the loading screen has finished.
int fFinishLoading();
// True after a loading job that failed; shutdown then saves nothing.
bool fHasLoadingFailed();

}  // namespace game
