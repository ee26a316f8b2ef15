#include "engine/platform/sdl/video.h"

#include <SDL2/SDL.h>

#include <cstdlib>
#include <cstring>

#include "engine/platform/sdl/message_box.h"

namespace ZAN::sdl {

namespace {

// SDL falls back on drivers without any screen when no display can be
// reached; a game would then run unseen for ever. They are taken only when
// asked for by name (as the tests do).
bool fIsHeadlessDriverUnasked(const char* driver) {
  if (!driver || (std::strcmp(driver, "offscreen") != 0 && std::strcmp(driver, "dummy") != 0)) return false;
  const char* asked = std::getenv("SDL_VIDEODRIVER");
  return !asked || !std::strstr(asked, driver);
}

}  // namespace

bool fInitVideo() {
  if (SDL_WasInit(SDL_INIT_VIDEO) != 0) return true;
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  // By default a click that SDL reads within 10 ms of reading a focus gain
  // is dropped, measured when the events are read rather than when they
  // happened: a slow frame reads both at once, and the click a player made
  // long after the window took the focus (or the moment it appeared, as
  // shown windows take the focus without a window manager) never arrives.
  SDL_SetHint(SDL_HINT_MOUSE_FOCUS_CLICKTHROUGH, "1");
  // The engine answers the end signals itself, also while a message box
  // is up (SDL's own answer waits for the event queue).
  SDL_SetHint(SDL_HINT_NO_SIGNAL_HANDLERS, "1");
  fPrepareMessageBoxes();
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
  if (fIsHeadlessDriverUnasked(SDL_GetCurrentVideoDriver())) {
    SDL_QuitSubSystem(SDL_INIT_VIDEO);
    return false;
  }
  SDL_StopTextInput();
  // Unloading the driver when the last window closes would leave what it
  // allocated behind, unreachable; a driver without OpenGL simply fails here.
  SDL_GL_LoadLibrary(nullptr);
  return true;
}

bool fGetDesktopSize(int& width, int& height) {
  SDL_DisplayMode mode;
  if (SDL_WasInit(SDL_INIT_VIDEO) == 0 || SDL_GetDesktopDisplayMode(0, &mode) != 0) {
    width = height = 0;
    return false;
  }
  width = mode.w;
  height = mode.h;
  return true;
}

}  // namespace ZAN::sdl
