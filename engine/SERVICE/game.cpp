/*
 * Runs the application from start-up to shutdown, reaching the window, renderer, sound and
 * repository through the table from fAppServices and the host through callback slots. fStartUp has
 * to come before fRun, which refuses to start without input, renderer and random source; fShutDown
 * ends the threads and deletes the services. A pass of fFrame makes an update step, then a draw
 * step, and each is held to its rate by a time sum and a count that restart after about a second.
 * The update's timer tick writes the frame delta that the draw limiter adds up.
 */
#include "engine/SERVICE/game.h"

#include <pugixml.hpp>

#include <utility>

#include "engine/SERVICE/app_services.h"
#include "engine/SERVICE/callback.h"
#include "engine/SERVICE/last_error.h"
#include "engine/SERVICE/result_codes.h"
#include "engine/platform/input.h"
#include "engine/platform/posix/process.h"
#include "engine/platform/posix/sleep.h"
#include "engine/platform/random.h"
#include "engine/resources/file_system.h"

namespace ZAN {

ZC_GAME* zcGAME = nullptr;

ZC_INPUT* zcAPP_INPUT = nullptr;
ZC_WINDOW* zcAPP_WINDOW = nullptr;
ZC_RENDERER* zcAPP_RENDERER = nullptr;
ZC_TIMER* zcAPP_TIMER = nullptr;
ZC_RANDOM* zcAPP_RANDOM = nullptr;
ZC_SOUND_MANAGER* zcAPP_SOUND = nullptr;
ZC_REPOSITORY* zcAPP_REPOSITORY = nullptr;
ZC_FILE_SYSTEM* zcAPP_FILE_SYSTEM = nullptr;

namespace {

const char* const MISSING_GAME_CAPTION = "SERVICE\\ZC_GAME_SERVICE_ONE";
const char* const MISSING_GAME_TEXT = "ZC_GAME not exist. Need do some zcGAME = ZC_GAME::fGetGame();";
const char* const NO_SOUND_CAPTION = "Warning";
const char* const NO_DEVICE_CAPTION = "Error";
const char* const NO_SOUND_TEXT = "No sound device has been detected. The game will continue without audio.";
const char* const CONFIG_FILE = "config.xml";
const char* const CONFIG_ROOT = "zanthor_settings";

// Calls a service entry unless it is left empty.
template <class F, class... A>
void fCall(F entry, A&&... arguments) {
  if (entry) entry(std::forward<A>(arguments)...);
}

void fFreeSlot(ZS_CALLBACK*& slot) {
  delete slot;
  slot = nullptr;
}

template <class T>
void fDeleteOwned(T*& global) {
  delete global;
  global = nullptr;
}

}  // namespace

ZC_GAME::ZC_GAME() {
  zcAPP_INPUT = nullptr;
  zcAPP_WINDOW = nullptr;
  zcAPP_RENDERER = nullptr;
  zcAPP_TIMER = nullptr;
  zcAPP_RANDOM = nullptr;
  zcAPP_SOUND = nullptr;
  zcAPP_REPOSITORY = nullptr;
  zcAPP_FILE_SYSTEM = ZC_FILE_SYSTEM::fGetFileSystem();
}

ZC_GAME* ZC_GAME::fGetGame() {
  // Built on the first call only, so the constructor's clearing of the service globals cannot
  // repeat later and lose live services.
  static ZC_GAME game;
  return &game;
}

int ZC_GAME::fStartUp(const std::string& gameName) {
  const ZS_APP_SERVICES& services = fAppServices();
  if (!zcGAME) {
    fCall(services.fMessageBox, MISSING_GAME_CAPTION, MISSING_GAME_TEXT);
    // The frame step reads the running flag through zcGAME; go on with the
    // one instance rather than run a loop that cannot see it.
    zcGAME = this;
  }
  game_name = gameName;
  zcAPP_INPUT = new ZC_INPUT;
  // Without a window nothing can be drawn or read; the window has told the
  // user, and start-up fails rather than run blind.
  if (services.fCreateWindow && !services.fCreateWindow(game_name, resolution, &desktopSize)) return RC_MAIN_FAILED;
  // Likewise without a drawing device: say why and stop.
  if (services.fCreateRenderer && !services.fCreateRenderer(resolution, fullscreen, useDesktopResolution)) {
    fCall(services.fMessageBox, NO_DEVICE_CAPTION, fGetLastError().c_str());
    return RC_MAIN_FAILED;
  }
  zcAPP_TIMER = new ZC_TIMER;
  // Each tick of this timer puts the frame delta into zcFRAME_DELTA, from where fDrawDue takes it.
  zcAPP_TIMER->output = &zcFRAME_DELTA;
  zcAPP_RANDOM = new ZC_RANDOM(0);
  // Unlike a missing window or renderer, missing sound only brings a warning, and start-up goes
  // on.
  if (!services.fCreateSoundManager || !services.fCreateSoundManager())
    fCall(services.fMessageBox, NO_SOUND_CAPTION, NO_SOUND_TEXT);
  fCall(services.fCreateRepository);
  zcON_RELEASE_OBJECT = fCreateCallback(&fReleaseResourceObject, nullptr, nullptr);
  // Both slots are filled before zcON_INIT fires, so the host's handler can already rely on them.
  zcON_FRAME = fCreateCallback(&ZC_GAME::fFrame, nullptr, nullptr);
  return fFire(zcON_INIT);
}

int ZC_GAME::fRun() {
  const ZS_APP_SERVICES& services = fAppServices();
  const bool hasRenderer = services.fHasRenderer && services.fHasRenderer();
  if (!zcAPP_INPUT || !hasRenderer || !zcAPP_RANDOM) return RC_FAIL;
  if (services.fSoundThreadLoop) soundThread = fCreateThread(services.fSoundThreadLoop, nullptr);
  // Set before zcON_BEFORE_LOOP fires, so a handler that clears it there makes the first fFrame
  // return RC_STOP.
  running = true;
  fFire(zcON_BEFORE_LOOP);
  // A host-driven platform keeps the frame step (zcON_FRAME) for itself.
  if (fIsHostDrivenLoop() || fGetPlatform() == 1) return RC_OK;
  while (fFrame(nullptr) == RC_OK) {
  }
  // Reached only when the loop ran here; on a host-driven platform fRun has already returned RC_OK
  // without firing zcON_SHUTDOWN.
  return fFire(zcON_SHUTDOWN);
}

int ZC_GAME::fFrame(void*) {
  ZC_GAME* game = zcGAME;
  if (!game || !game->running) return RC_STOP;
  const bool updateRan = game->fUpdateStep();
  // The flag is tested again because a handler run by the update step may have cleared it, and
  // then nothing more is drawn.
  if (!game->running) return RC_STOP;
  game->fDrawStep(updateRan);
  return RC_OK;
}

bool ZC_GAME::fUpdateDue() {
  updateAccumulator += ownTimer.fTick();
  if (targetUps == 0) return true;
  // The time at which the next update falls due, counted from the last restart of the sum. With
  // targetUps 4 and one update done it is 0.25 * 2 = 0.5 s; at a sum of 0.25 s the pass sleeps 250
  // ms and reports no update.
  const float slot = (1.0f / static_cast<float>(targetUps)) * static_cast<float>(updateCount + 1);
  if (updateAccumulator >= slot) return true;
  fSleep(static_cast<int>((slot - updateAccumulator) * 1000.0f));
  return false;
}

bool ZC_GAME::fUpdateStep() {
  if (!fUpdateDue()) return false;
  updateCount += 1;
  // Once a full second has gathered, the count becomes the measured rate, and sum and count
  // restart together because the due time is worked out from both.
  if (updateAccumulator >= 1.0f) {
    measuredUps = updateCount;
    updateAccumulator = 0.0f;
    updateCount = 0;
  }
  // Ticked before zcON_UPDATE fires, so handlers work with the delta of this update.
  if (zcAPP_TIMER) zcAPP_TIMER->fTick();
  fFire(zcON_UPDATE);
  if (zcAPP_INPUT) zcAPP_INPUT->fUpdate();
  fCall(fAppServices().fPumpMessages);
  return true;
}

bool ZC_GAME::fDrawDue(bool updateRan) {
  if (updateRan) drawAccumulator += zcFRAME_DELTA.load(std::memory_order_relaxed);
  if (targetFps == 0) return true;
  // With targetFps 4 and two frames counted, the third is due at a sum of 0.25 * 3 = 0.75 s.
  return drawAccumulator >= (1.0f / static_cast<float>(targetFps)) * static_cast<float>(drawCount + 1);
}

void ZC_GAME::fDrawStep(bool updateRan) {
  const ZS_APP_SERVICES& services = fAppServices();
  if (!fDrawDue(updateRan)) return;
  // A frame the renderer refuses is not counted, so it stays due and is tried again in the next
  // pass.
  if (!services.fBeginFrame || services.fBeginFrame() != RC_OK) return;
  drawCount += 1;
  if (drawAccumulator >= 1.0f) {
    measuredFps = drawCount;
    drawAccumulator = 0.0f;
    drawCount = 0;
  }
  fFire(zcON_DRAW);
  fCall(services.fEndFrame);
}

int ZC_GAME::fShutDown() {
  const ZS_APP_SERVICES& services = fAppServices();
  // The sound thread has to end before fDeleteSoundManager takes away what it works on.
  if (soundThread) {
    // The sound thread stops between two passes, never inside the audio lock.
    if (!soundThread->fTerminate()) soundThread->fJoin();
    soundThread = nullptr;
  }
  // A loading job may still run (a close request during loading does not
  // wait for it); nothing it may touch is deleted before it has ended.
  for (ZS_THREAD* thread : fGetThreads()) {
    thread->fRequestStop();
    thread->fJoin();
  }
  fDeleteOwned(zcAPP_INPUT);
  // The renderer was made on the window, so it goes first.
  fCall(services.fDeleteRenderer);
  fCall(services.fDeleteWindow);
  fDeleteOwned(zcAPP_TIMER);
  fDeleteOwned(zcAPP_RANDOM);
  fCall(services.fDeleteSoundManager);
  fCall(services.fDeleteRepository);
  fFreeSlot(zcON_RELEASE_OBJECT);
  fFreeSlot(zcON_FRAME);
  return RC_OK;
}

void ZC_GAME::fSetVideoMode(int width, int height, bool newFullscreen, bool newUseDesktopResolution) {
  // Repeating the current mode must not disturb the window and renderer, so all four values are
  // compared before anything is applied.
  if (resolution.x == width && resolution.y == height && fullscreen == newFullscreen &&
      useDesktopResolution == newUseDesktopResolution)
    return;
  resolution = ZS_POINT(width, height);
  fullscreen = newFullscreen;
  useDesktopResolution = newUseDesktopResolution;
  const ZS_APP_SERVICES& services = fAppServices();
  fCall(services.fSetWindowMode, width, height, newFullscreen, newUseDesktopResolution);
  fCall(services.fSetRendererMode, width, height, newFullscreen, newUseDesktopResolution);
}

void ZC_GAME::fSetGameName(const char* name) { game_name = name ? name : ""; }
void ZC_GAME::fSetCompanyName(const char* name) { company_name = name ? name : ""; }

void ZC_GAME::fSetUpdateRate(int ups) {
  // A host-driven loop is paced by the host, so the limiter is switched off there whatever rate is
  // asked for. Sum and count restart because a count gathered at the old rate would give a wrong
  // due time at the new one.
  targetUps = fIsHostDrivenLoop() ? 0 : ups;
  updateAccumulator = 0.0f;
  updateCount = 0;
}

void ZC_GAME::fSetFrameRate(int fps) {
  targetFps = fIsHostDrivenLoop() ? 0 : fps;
  drawAccumulator = 0.0f;
  drawCount = 0;
}

void ZC_GAME::fSetResourcesFolder(const char* relative) {
  // The two texts are joined as they stand, with no separator put between them.
  zcAPP_FILE_SYSTEM->fSetResourcesPath(zcAPP_FILE_SYSTEM->fGetRootPath() + relative);
}

void ZC_GAME::fGetMousePosition(int* x, int* y) const {
  // Without an input service the caller's variables keep their values, so they should be set
  // beforehand.
  if (!zcAPP_INPUT) return;
  if (x) *x = zcAPP_INPUT->mousePosition.x;
  if (y) *y = zcAPP_INPUT->mousePosition.y;
}

std::string ZC_GAME::fConfigPath() {
  // Without a per-user folder there is nowhere to keep the file; a path
  // from the file system's root would be the wrong place.
  const char* appData = zcAPP_FILE_SYSTEM->fGetAppDataPath();
  // The empty path tells fSaveConfig and fLoadConfig to do nothing.
  if (!appData || !*appData) return std::string();
  const std::string folder = std::string(appData) + "/" + company_name + "/" + game_name;
  if (zcAPP_FILE_SYSTEM->fGetPathKind(folder) == 0) zcAPP_FILE_SYSTEM->fMakeFolders(folder);
  return folder + "/" + CONFIG_FILE;
}

void ZC_GAME::fSaveConfig() {
  const std::string path = fConfigPath();
  if (path.empty()) return;
  pugi::xml_document document;
  pugi::xml_node root = document.append_child(CONFIG_ROOT);
  root.append_attribute("game_name") = game_name.c_str();
  root.append_attribute("company_name") = company_name.c_str();
  root.append_attribute("resolution") = resolution.fToString();
  document.save_file(path.c_str(), "\n", pugi::format_write_bom, pugi::encoding_auto);
}

void ZC_GAME::fLoadConfig() {
  const std::string path = fConfigPath();
  if (path.empty()) return;
  // With no file yet, the current settings are saved first so that there is one to read.
  if (zcAPP_FILE_SYSTEM->fGetPathKind(path) == 0) fSaveConfig();
  pugi::xml_document document;
  document.load_file(path.c_str());
  pugi::xml_node root = document.first_child();
  game_name = root.attribute("game_name").as_string();
  company_name = root.attribute("company_name").as_string();
  resolution.fParse(root.attribute("resolution").as_string());
}

int fReleaseResourceObject(void* object) {
  // The table is looked up at each call, so a replacement installed after start-up is used here as
  // well.
  fCall(fAppServices().fReleaseResourceObject, object);
  return 0;
}

}  // namespace ZAN
