#pragma once

#include <string>

#include "engine/math/vector.h"
#include "engine/platform/posix/thread.h"
#include "engine/platform/timer.h"

namespace ZAN {

class ZC_INPUT;
class ZC_WINDOW;
class ZC_RENDERER;
class ZC_RANDOM;
class ZC_SOUND_MANAGER;
class ZC_REPOSITORY;
class ZC_FILE_SYSTEM;
class ZC_GAME;

// The application's settings; the host reads and writes them directly.
struct ZS_GAME_SETTINGS {
  bool fullscreen = false;
  // In full screen the display keeps the desktop resolution and the logical
  // screen is scaled into it.
  bool useDesktopResolution = false;
  // The frame loop goes on while set; the host clears it to stop.
  bool running = false;
  std::string game_name = "ZantHOR Game";
  std::string company_name = "ZantHOR";
  ZS_POINT desktopSize{0, 0};
  ZS_POINT resolution{1024, 768};
  int measuredFps = 0;
  // Frames per second; 0 = no limit.
  int targetFps = 60;
  int measuredUps = 0;
  // Update steps per second; 0 = no limit.
  int targetUps = 0;
};

// The one application: it creates the engine services, runs the frame loop
// with its update and draw limiters and the sound thread, and shuts down.
// It reports to the host only through the callback slots.
class ZC_GAME : public ZS_GAME_SETTINGS {
 public:
  float drawAccumulator = 0.0f;
  float updateAccumulator = 0.0f;
  // The update limiter's own clock: no output, no clamp.
  ZC_TIMER ownTimer;
  int drawCount = 0;
  int updateCount = 0;
  ZS_THREAD* soundThread = nullptr;

  // The one instance, made on first use; making it also makes the file
  // system, which makes "Resources" the current folder.
  static ZC_GAME* fGetGame();

  // Creates the engine services in their fixed order and fires zcON_INIT;
  // returns its result (RC_MISSING when the slot is empty), or
  // RC_MAIN_FAILED at once when no window could be made.
  int fStartUp(const std::string& gameName);
  // Starts the sound thread, runs passes while they return RC_OK, fires
  // zcON_SHUTDOWN and returns its result. RC_FAIL at once when start-up
  // has not made the services.
  int fRun();
  // One pass: RC_OK to go on, RC_STOP when the running flag is clear.
  static int fFrame(void*);
  // Waits for the engine's other threads to end (a loading job included),
  // then deletes the services. RC_OK.
  int fShutDown();

  // Stores the mode and applies it to the window, then to the renderer;
  // nothing when it equals the stored one.
  void fSetVideoMode(int width, int height, bool fullscreen, bool useDesktopResolution);
  void fSetGameName(const char* name);
  void fSetCompanyName(const char* name);
  void fSetUpdateRate(int ups);
  void fSetFrameRate(int fps);
  void fSetResourcesFolder(const char* relative);
  void fGetMousePosition(int* x, int* y) const;

  // "config.xml" in the per-user folder <app data>/company_name/game_name;
  // nothing happens when the user has no application-data folder.
  void fSaveConfig();
  void fLoadConfig();

  // The limiters and steps of one pass. The update step returns whether it
  // ran; the frame delta joins the draw sum only in a pass whose update ran,
  // so a pass that only slept does not count the last frame twice.
  bool fUpdateDue();
  bool fUpdateStep();
  bool fDrawDue(bool updateRan);
  void fDrawStep(bool updateRan);

  ZC_GAME(const ZC_GAME&) = delete;
  ZC_GAME& operator=(const ZC_GAME&) = delete;

 private:
  ZC_GAME();
  std::string fConfigPath();
};

// The host's pointer to the application; the frame step reads the running
// flag through it.
extern ZC_GAME* zcGAME;

// The engine services, one each, owned by the application (the file system
// is not: it is its own instance).
extern ZC_INPUT* zcAPP_INPUT;
extern ZC_WINDOW* zcAPP_WINDOW;
extern ZC_RENDERER* zcAPP_RENDERER;
extern ZC_TIMER* zcAPP_TIMER;
extern ZC_RANDOM* zcAPP_RANDOM;
extern ZC_SOUND_MANAGER* zcAPP_SOUND;
extern ZC_REPOSITORY* zcAPP_REPOSITORY;
extern ZC_FILE_SYSTEM* zcAPP_FILE_SYSTEM;

// The function held in zcON_RELEASE_OBJECT: releases the repository entry
// whose loaded data is the object. Always 0.
int fReleaseResourceObject(void* object);

}  // namespace ZAN
