#include "engine/SERVICE/app_services.h"

#include "engine/SERVICE/game.h"
#include "engine/SERVICE/result_codes.h"
#include "engine/audio/sound_manager.h"
#include "engine/audio/sound_thread.h"
#include "engine/platform/sdl/message_box.h"
#include "engine/platform/window.h"

namespace ZAN {

namespace {

void fCreateEngineWindow(const std::string& title, ZS_POINT resolution, ZS_POINT* desktopSize) {
  zcAPP_WINDOW = new ZC_WINDOW;
  zcAPP_WINDOW->width = resolution.x;
  zcAPP_WINDOW->height = resolution.y;
  zcAPP_WINDOW->fCreate(title);
  *desktopSize = fGetDesktopSize();
}

void fEngineMessageBox(const char* caption, const char* text) {
  if (zcAPP_WINDOW)
    zcAPP_WINDOW->fMessageBox(caption, text);
  else
    sdl::fShowMessageBox(caption, text, nullptr);
}

void fSetEngineWindowMode(int width, int height, bool fullscreen, bool useDesktopResolution) {
  if (zcAPP_WINDOW) zcAPP_WINDOW->fSetMode(width, height, fullscreen, useDesktopResolution);
}

void fPumpEngineMessages() { fPumpMessages(zcAPP_INPUT, zcAPP_WINDOW); }

void fDeleteEngineWindow() {
  delete zcAPP_WINDOW;
  zcAPP_WINDOW = nullptr;
}

bool fCreateEngineSoundManager() {
  zcAPP_SOUND = new ZC_SOUND_MANAGER;
  return zcAPP_SOUND->fOpen() == RC_OK;
}

void fDeleteEngineSoundManager() {
  delete zcAPP_SOUND;
  zcAPP_SOUND = nullptr;
}

ZS_APP_SERVICES fMakeEngineServices() {
  ZS_APP_SERVICES services;
  services.fCreateWindow = &fCreateEngineWindow;
  services.fMessageBox = &fEngineMessageBox;
  services.fSetWindowMode = &fSetEngineWindowMode;
  services.fPumpMessages = &fPumpEngineMessages;
  services.fDeleteWindow = &fDeleteEngineWindow;
  services.fCreateSoundManager = &fCreateEngineSoundManager;
  services.fDeleteSoundManager = &fDeleteEngineSoundManager;
  services.fSoundThreadLoop = &fSoundThreadLoop;
  return services;
}

ZS_APP_SERVICES& fInstalledServices() {
  static ZS_APP_SERVICES installed = fEngineServices();
  return installed;
}

}  // namespace

const ZS_APP_SERVICES& fEngineServices() {
  static const ZS_APP_SERVICES services = fMakeEngineServices();
  return services;
}

const ZS_APP_SERVICES& fAppServices() { return fInstalledServices(); }

ZS_APP_SERVICES fSetAppServices(const ZS_APP_SERVICES& services) {
  ZS_APP_SERVICES before = fInstalledServices();
  fInstalledServices() = services;
  return before;
}

}  // namespace ZAN
