/*
 * Keeps one atomic flag fed by an SDL event watch: the callback drops events of other windows by
 * id and raises the flag, and taking it swaps it back to false, so several events between two
 * takes count as one.
 */
#include "engine/render/gl/window_damage.h"

#include <SDL2/SDL.h>

namespace ZAN {

ZC_WINDOW_DAMAGE::~ZC_WINDOW_DAMAGE() { fWatch(nullptr); }

void ZC_WINDOW_DAMAGE::fWatch(SDL_Window* window) {
  // SDL keeps the bare pointer to this object, so the old watch goes before the id changes, and
  // the destructor comes through here too.
  if (watching) SDL_DelEventWatch(&ZC_WINDOW_DAMAGE::fOnEvent, this);
  watching = false;
  windowId = window != nullptr ? SDL_GetWindowID(window) : 0;
  if (windowId == 0) return;
  SDL_AddEventWatch(&ZC_WINDOW_DAMAGE::fOnEvent, this);
  watching = true;
}

int ZC_WINDOW_DAMAGE::fOnEvent(void* self, SDL_Event* event) {
  auto* watch = static_cast<ZC_WINDOW_DAMAGE*>(self);
  if (event->type != SDL_WINDOWEVENT || event->window.windowID != watch->windowId) return 0;
  switch (event->window.event) {
    case SDL_WINDOWEVENT_SHOWN:
    case SDL_WINDOWEVENT_EXPOSED:
    case SDL_WINDOWEVENT_RESIZED:
    case SDL_WINDOWEVENT_SIZE_CHANGED:
    case SDL_WINDOWEVENT_MAXIMIZED:
    case SDL_WINDOWEVENT_RESTORED:
      watch->damaged.store(true, std::memory_order_relaxed);
      break;
    default: break;
  }
  return 0;
}

}  // namespace ZAN
