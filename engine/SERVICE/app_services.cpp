/*
 * Binds a table of service functions to the engine's global window, renderer, sound manager and
 * repository, and keeps one installed table that can be swapped. The create functions allocate the
 * globals, the others work through them, and the delete functions free them and set them back to
 * null. fEngineServices gives the constant engine table, while fAppServices gives the installed
 * one, which starts as a copy of it and changes through fSetAppServices.
 */
#include "engine/SERVICE/app_services.h"

#include "engine/SERVICE/game.h"
#include "engine/SERVICE/result_codes.h"
#include "engine/audio/sound_manager.h"
#include "engine/audio/sound_thread.h"
#include "engine/platform/sdl/message_box.h"
#include "engine/platform/window.h"
#include "engine/render/renderer.h"
#include "engine/resources/repository.h"
#include "engine/resources/resource.h"

namespace ZAN {

namespace {

bool fCreateEngineWindow(const std::string& title, ZS_POINT resolution, ZS_POINT* desktopSize) {
  // The global is set before fCreate runs, so after a failure the object is still there until
  // fDeleteEngineWindow frees it.
  zcAPP_WINDOW = new ZC_WINDOW;
  zcAPP_WINDOW->width = resolution.x;
  zcAPP_WINDOW->height = resolution.y;
  const bool made = zcAPP_WINDOW->fCreate(title) == RC_OK;
  *desktopSize = fGetDesktopSize();
  return made;
}

void fEngineMessageBox(const char* caption, const char* text) {
  // Without a window the message is still shown, through the SDL function with a null parent.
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
  // Clearing the pointer is what the null checks in this file rely on, and it makes a second
  // delete harmless.
  zcAPP_WINDOW = nullptr;
}

// The device is made on the window; the video mode is set only when it was.
bool fCreateEngineRenderer(ZS_POINT resolution, bool fullscreen, bool useDesktopResolution) {
  // When fInit fails the renderer stays in the global, so fHasEngineRenderer returns true even
  // though this function returned false; fDeleteEngineRenderer clears it.
  zcAPP_RENDERER = new ZC_RENDERER;
  if (zcAPP_RENDERER->fInit(zcAPP_WINDOW ? zcAPP_WINDOW->fGetHandle() : nullptr, 0.1f, 0.0f) != RC_OK) return false;
  zcAPP_RENDERER->fSetVideoMode(resolution.x, resolution.y, fullscreen, useDesktopResolution);
  return true;
}

bool fHasEngineRenderer() { return zcAPP_RENDERER != nullptr; }

// With no renderer the caller gets RC_FAIL, the same kind of result code that fBeginFrame returns,
// rather than a null call.
int fBeginEngineFrame() { return zcAPP_RENDERER ? zcAPP_RENDERER->fBeginFrame() : RC_FAIL; }

void fEndEngineFrame() {
  if (zcAPP_RENDERER) zcAPP_RENDERER->fEndFrame();
}

void fSetEngineRendererMode(int width, int height, bool fullscreen, bool useDesktopResolution) {
  if (zcAPP_RENDERER) zcAPP_RENDERER->fSetVideoMode(width, height, fullscreen, useDesktopResolution);
}

void fDeleteEngineRenderer() {
  delete zcAPP_RENDERER;
  zcAPP_RENDERER = nullptr;
}

bool fCreateEngineSoundManager() {
  zcAPP_SOUND = new ZC_SOUND_MANAGER;
  return zcAPP_SOUND->fOpen() == RC_OK;
}

void fDeleteEngineSoundManager() {
  delete zcAPP_SOUND;
  zcAPP_SOUND = nullptr;
}

void fCreateEngineRepository() { zcAPP_REPOSITORY = new ZC_REPOSITORY; }

void fDeleteEngineRepository() {
  delete zcAPP_REPOSITORY;
  zcAPP_REPOSITORY = nullptr;
}

// Widgets hand back the textures and documents they were given.
void fReleaseEngineResourceObject(void* object) {
  if (!zcAPP_REPOSITORY) return;
  // The entry is looked up by the object's address, and an object without an entry is left
  // untouched.
  ZS_RESOURCE* entry = zcAPP_REPOSITORY->fFindEntryByObject(object);
  if (!entry) return;
  // The void pointer carries no type, so the entry's kind decides which cast is valid. Data is
  // released through its entry, and other kinds are ignored.
  switch (entry->kind) {
    case RK_XML:
      zcAPP_REPOSITORY->fReleaseXml(static_cast<const pugi::xml_document*>(object));
      break;
    case RK_TEXTURE:
      zcAPP_REPOSITORY->fReleaseTexture(static_cast<const ZS_TEXTURE*>(object));
      break;
    case RK_DATA:
      entry->fRelease();
      break;
    default:
      break;
  }
}

ZS_APP_SERVICES fMakeEngineServices() {
  ZS_APP_SERVICES services;
  services.fCreateWindow = &fCreateEngineWindow;
  services.fMessageBox = &fEngineMessageBox;
  services.fSetWindowMode = &fSetEngineWindowMode;
  services.fPumpMessages = &fPumpEngineMessages;
  services.fDeleteWindow = &fDeleteEngineWindow;
  services.fCreateRenderer = &fCreateEngineRenderer;
  services.fHasRenderer = &fHasEngineRenderer;
  services.fBeginFrame = &fBeginEngineFrame;
  services.fEndFrame = &fEndEngineFrame;
  services.fSetRendererMode = &fSetEngineRendererMode;
  services.fDeleteRenderer = &fDeleteEngineRenderer;
  services.fCreateSoundManager = &fCreateEngineSoundManager;
  services.fDeleteSoundManager = &fDeleteEngineSoundManager;
  services.fSoundThreadLoop = &fSoundThreadLoop;
  services.fCreateRepository = &fCreateEngineRepository;
  services.fDeleteRepository = &fDeleteEngineRepository;
  services.fReleaseResourceObject = &fReleaseEngineResourceObject;
  return services;
}

ZS_APP_SERVICES& fInstalledServices() {
  // The copy is made on the first call, so installing another table leaves the constant engine
  // table unchanged.
  static ZS_APP_SERVICES installed = fEngineServices();
  return installed;
}

}  // namespace

const ZS_APP_SERVICES& fEngineServices() {
  static const ZS_APP_SERVICES services = fMakeEngineServices();
  return services;
}

// The reference is to the installed table itself, so a caller that holds it sees the functions of
// a later fSetAppServices.
const ZS_APP_SERVICES& fAppServices() { return fInstalledServices(); }

ZS_APP_SERVICES fSetAppServices(const ZS_APP_SERVICES& services) {
  // This must be a copy taken before the assignment, as a reference would show the new table.
  // Passing the returned value back in restores the earlier services.
  ZS_APP_SERVICES before = fInstalledServices();
  fInstalledServices() = services;
  return before;
}

}  // namespace ZAN
