#include "engine/platform/sdl/video.h"

#include <SDL2/SDL.h>

namespace ZAN::sdl {

bool fInitVideo() {
  if (SDL_WasInit(SDL_INIT_VIDEO) != 0) return true;
  SDL_SetHint(SDL_HINT_QUIT_ON_LAST_WINDOW_CLOSE, "0");
  if (SDL_InitSubSystem(SDL_INIT_VIDEO) != 0) return false;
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
