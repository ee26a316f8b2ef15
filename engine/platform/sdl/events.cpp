/*
 * Turns SDL events into the engine's smaller set. fPollEvent takes events off the SDL queue until
 * fTranslate accepts one; fTranslate hands keys, buttons and window changes to their helpers,
 * whose false means that the event is dropped. Key events also update the keyboard's character
 * table, so pumping events affects what fKeyToUnicode returns later.
 */
#include "engine/platform/sdl/events.h"

#include <SDL2/SDL.h>

#include "engine/platform/sdl/keyboard.h"

namespace ZAN::sdl {

namespace {

bool fTranslateKey(const SDL_KeyboardEvent& key, ZS_EVENT& event) {
  const int virtualKey = fVirtualKey(key.keysym.scancode, key.keysym.sym);
  if (virtualKey == 0 || virtualKey == VK_MENU || virtualKey == VK_F10) return false;
  // Done before the Alt test, so that even a press that is then dropped teaches the key's
  // character.
  fRememberKeyCharacter(virtualKey, key.keysym.sym);
  const bool down = key.type == SDL_KEYDOWN;
  if (down && (key.keysym.mod & KMOD_ALT) != 0 && (key.keysym.mod & KMOD_CTRL) == 0) return false;
  event.kind = down ? ZE_EVENT_KIND::KEY_DOWN : ZE_EVENT_KIND::KEY_UP;
  event.key = virtualKey;
  return true;
}

bool fTranslateButton(const SDL_MouseButtonEvent& button, ZS_EVENT& event) {
  switch (button.button) {
    case SDL_BUTTON_LEFT: event.key = VK_LBUTTON; break;
    case SDL_BUTTON_RIGHT: event.key = VK_RBUTTON; break;
    case SDL_BUTTON_MIDDLE: event.key = VK_MBUTTON; break;
    default: return false;
  }
  event.kind = button.type == SDL_MOUSEBUTTONDOWN ? ZE_EVENT_KIND::KEY_DOWN : ZE_EVENT_KIND::KEY_UP;
  return true;
}

bool fIsMinimised(Uint32 windowId) {
  SDL_Window* window = SDL_GetWindowFromID(windowId);
  // A window that SDL no longer knows counts as not minimised, so its focus change is announced
  // twice.
  return window && (SDL_GetWindowFlags(window) & SDL_WINDOW_MINIMIZED) != 0;
}

bool fTranslateWindowEvent(const SDL_WindowEvent& change, ZS_EVENT& event) {
  switch (change.event) {
    case SDL_WINDOWEVENT_FOCUS_GAINED: event.kind = ZE_EVENT_KIND::ACTIVATE; break;
    case SDL_WINDOWEVENT_FOCUS_LOST: event.kind = ZE_EVENT_KIND::DEACTIVATE; break;
    case SDL_WINDOWEVENT_CLOSE: event.kind = ZE_EVENT_KIND::EXIT; return true;
    default: return false;
  }
  // Reached by focus changes alone; a close has returned above and keeps the default of 1.
  event.times = fIsMinimised(change.windowID) ? 1 : 2;
  return true;
}

bool fTranslate(const SDL_Event& source, ZS_EVENT& event) {
  // The caller may pass the same event again: without this reset, a mouse move after a focus
  // change could keep times at 2.
  event = ZS_EVENT{};
  switch (source.type) {
    case SDL_KEYDOWN:
    case SDL_KEYUP: return fTranslateKey(source.key, event);
    case SDL_MOUSEBUTTONDOWN:
    case SDL_MOUSEBUTTONUP: return fTranslateButton(source.button, event);
    case SDL_MOUSEMOTION: event.kind = ZE_EVENT_KIND::MOUSE_MOVE; return true;
    case SDL_WINDOWEVENT: return fTranslateWindowEvent(source.window, event);
    case SDL_QUIT: event.kind = ZE_EVENT_KIND::EXIT; return true;
    default: return false;
  }
}

}  // namespace

bool fPollEvent(ZS_EVENT& event) {
  if (SDL_WasInit(SDL_INIT_EVENTS) == 0) return false;
  SDL_Event source;
  while (SDL_PollEvent(&source)) {
    if (fTranslate(source, event)) return true;
  }
  return false;
}

}  // namespace ZAN::sdl
