#include "engine/platform/sdl/message_box.h"

#include <SDL2/SDL.h>

#include <cstdio>

namespace ZAN::sdl {

int fShowMessageBox(const char* caption, const char* text, SDL_Window* owner) {
  if (!caption) caption = "";
  if (!text) text = "";
  if (SDL_ShowSimpleMessageBox(0, caption, text, owner) == 0) return 1;
  std::fprintf(stderr, "%s: %s\n", caption, text);
  return 0;
}

}  // namespace ZAN::sdl
