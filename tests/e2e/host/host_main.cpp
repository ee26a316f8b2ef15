// A small program on the engine that the end-to-end tests start the way a
// player starts the game: it registers its main function before entry, lets
// the engine start every service, mounts the data folder "scene" and the
// protected archive "pack.zip" of its resources folder, draws a sprite and
// a line of text from them, plays a sound and ends on a close request.
//
// It reports on standard output, one line per event, for the tests to read:
//   missing <names>|none                    services start-up did not make
//   init sprites=<n> textured=<0|1> glyphs=<n> sound=<playing|none>
//   text <left> <top> <width> <height>      where the text is drawn (logical)
//   first-frame <ms>                        process start to the first present
//   click <x> <y>                           a left press at a logical point
//   exit                                    a close request or an end signal
//   release <kind> <references before> <references after>
//   second updates=... frames=... ahead=... late=... real=... own=... game=... clamped=...
//   loop updates=... frames=... real=... game=... cpu=... peak-kb=...
//
// The main function gets no arguments, so the environment says the rest:
// NONOGRAM_E2E_PASSWORD is the archive password, NONOGRAM_E2E_FULLSCREEN=1
// asks for the full screen at the desktop's resolution, NONOGRAM_E2E_PACE_FAULT
// breaks the pacing on purpose.
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <utility>

#include "e2e/host/host_measure.h"
#include "e2e/host/host_scene.h"
#include "e2e/host/host_slots.h"
#include "engine/SERVICE/callback.h"
#include "engine/SERVICE/game.h"
#include "engine/SERVICE/main_entry.h"
#include "engine/SERVICE/result_codes.h"
#include "engine/audio/sound_manager.h"
#include "engine/platform/input.h"
#include "engine/platform/random.h"
#include "engine/platform/timer.h"
#include "engine/render/renderer.h"

namespace {

using namespace ZAN;

ZC_HOST_SCENE* gScene = nullptr;
ZC_LOOP_MEASURE gMeasure;
bool gFrameDrawn = false;
bool gFirstFrameReported = false;

// Every service start-up makes, under its own global and the one it
// publishes itself in, and the two slots it fills; the names of those
// missing.
std::string fMissingServices() {
  const std::pair<const char*, const void*> services[] = {
      {"input", zcAPP_INPUT},
      {"published-input", zcINPUT},
      {"window", zcAPP_WINDOW},
      {"renderer", zcAPP_RENDERER},
      {"published-renderer", zcRENDERER},
      {"timer", zcAPP_TIMER},
      {"random", zcAPP_RANDOM},
      {"published-random", zcRANDOM},
      {"sound", zcAPP_SOUND},
      {"published-sound", zcSOUND_MANAGER},
      {"repository", zcAPP_REPOSITORY},
      {"file-system", zcAPP_FILE_SYSTEM},
      {"release-slot", zcON_RELEASE_OBJECT},
      {"frame-slot", zcON_FRAME},
  };
  std::string missing;
  for (const auto& [name, service] : services) {
    if (!service) missing += std::string(" ") + name;
  }
  return missing.empty() ? " none" : missing;
}

// Pacing broken on purpose, for the test that shows the pacing check
// fails then: "no-limit" runs the loop without its limiters, "slow" paces
// it at 45 a second while the check expects 60.
void fBreakPacing(const char* fault) {
  if (!fault) return;
  const int rate = std::strcmp(fault, "no-limit") == 0 ? 0 : std::strcmp(fault, "slow") == 0 ? 45 : 60;
  zcGAME->fSetUpdateRate(rate);
  zcGAME->fSetFrameRate(rate);
}

int fOnInit(void*) {
  std::printf("missing%s\n", fMissingServices().c_str());
  zcAPP_TIMER->maxDelta = 1.0f / 30.0f;
  const char* password = std::getenv("NONOGRAM_E2E_PASSWORD");
  gScene = new ZC_HOST_SCENE(password ? password : "");
  return RC_OK;
}

int fOnUpdate(void*) {
  // The update after the first drawn frame runs after that frame's present.
  if (gFrameDrawn && !gFirstFrameReported) {
    gFirstFrameReported = true;
    std::printf("first-frame %.1f\n", fMillisecondsSinceProcessStart());
  }
  gMeasure.fOnUpdate(zcFRAME_DELTA.load(), zcGAME->measuredUps, zcGAME->updateCount, zcGAME->ownTimer.lastMs,
                     zcAPP_TIMER->maxDelta);
  return RC_OK;
}

int fOnDraw(void*) {
  gScene->fDraw();
  gMeasure.fOnDraw();
  gFrameDrawn = true;
  return RC_OK;
}

int fOnKeyDown(void* key) {
  if (reinterpret_cast<intptr_t>(key) == 1)
    std::printf("click %d %d\n", zcMOUSE_POSITION->x, zcMOUSE_POSITION->y);
  return RC_OK;
}

int fOnShutdown(void*) {
  gMeasure.fReport(zcGAME->measuredUps, zcGAME->measuredFps);
  gScene->fCheckReleaseByKind();
  delete gScene;
  gScene = nullptr;
  return zcGAME->fShutDown();
}

int fHostMain(void*) {
  // The log is a file: every line must be there when the tests look.
  std::setvbuf(stdout, nullptr, _IOLBF, 0);
  zcGAME = ZC_GAME::fGetGame();
  fSetHostSlot(zcON_INIT, &fOnInit);
  fSetHostSlot(zcON_UPDATE, &fOnUpdate);
  fSetHostSlot(zcON_DRAW, &fOnDraw);
  fSetHostSlot(zcON_KEY_DOWN, &fOnKeyDown);
  fSetHostSlot(zcON_EXIT, &fHostExit);
  fSetHostSlot(zcON_SHUTDOWN, &fOnShutdown);
  zcGAME->targetUps = 60;
  zcGAME->targetFps = 60;
  if (zcGAME->fStartUp(ZC_HOST_SCENE::TITLE) < 0) return RC_MAIN_FAILED;
  // As the game does: start windowed, then take the wanted mode.
  const char* mode = std::getenv("NONOGRAM_E2E_FULLSCREEN");
  zcGAME->fSetVideoMode(1024, 768, mode && std::strcmp(mode, "1") == 0, true);
  zcAPP_RENDERER->fSetClearColor(ZC_HOST_SCENE::CLEAR_COLOR);
  gMeasure.fInstallSleep();
  fBreakPacing(std::getenv("NONOGRAM_E2E_PACE_FAULT"));
  zcGAME->fRun();
  return RC_MAIN_DONE;
}

const ZS_MAIN_ENTRY zcHOST_ENTRY(&fHostMain, "", "");

}  // namespace
