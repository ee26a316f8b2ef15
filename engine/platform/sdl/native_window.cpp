/*
 * Wraps SDL's calls for a window and the mouse cursor, converting between desktop coordinates and
 * the window-relative ones SDL uses for the mouse. Creation requests the OpenGL attributes, makes
 * a hidden window and gives it the icon; the caller then chooses a mode and shows it. No state is
 * kept here: SDL holds the mode, the position and the mouse rectangle.
 */
#include "engine/platform/sdl/native_window.h"

#include <SDL2/SDL.h>

namespace ZAN::sdl {

namespace {

// Must run before SDL_CreateWindow: the window's pixel format can be fixed from these attributes
// when it is made, and a later change would not reach it.
void fRequestContextAttributes() {
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MAJOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_MINOR_VERSION, 3);
  SDL_GL_SetAttribute(SDL_GL_CONTEXT_PROFILE_MASK, SDL_GL_CONTEXT_PROFILE_CORE);
  SDL_GL_SetAttribute(SDL_GL_DEPTH_SIZE, 24);
  SDL_GL_SetAttribute(SDL_GL_STENCIL_SIZE, 8);
  SDL_GL_SetAttribute(SDL_GL_DOUBLEBUFFER, 1);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLEBUFFERS, 0);
  SDL_GL_SetAttribute(SDL_GL_MULTISAMPLESAMPLES, 0);
}

// The game's icon, drawn here rather than loaded: a small solved puzzle, a
// heart of filled cells on an 8 x 8 grid of 4-pixel cells.
void fSetGameIcon(SDL_Window* window) {
  static const char* const kPicture[8] = {
      ".XX..XX.", "XXXXXXXX", "XXXXXXXX", "XXXXXXXX",
      ".XXXXXX.", "..XXXX..", "...XX...", "........",
  };
  constexpr int kCell = 4;
  constexpr int kSize = 8 * kCell;
  Uint32 pixels[kSize * kSize];
  for (int y = 0; y < kSize; ++y) {
    for (int x = 0; x < kSize; ++x) {
      // Lines run along the top and left of each cell, leaving 3 x 3 pixels for its colour. Pixel
      // (5, 1) is off the lines and in column 1 of row 0, an 'X', so it comes out dark.
      const bool line = x % kCell == 0 || y % kCell == 0;
      const bool filled = kPicture[y / kCell][x / kCell] == 'X';
      pixels[y * kSize + x] = line ? 0xFFB8B2A6u : filled ? 0xFF2E3440u : 0xFFF2EEE4u;
    }
  }
  // The surface borrows the pixel array instead of copying it, so it has to be freed before this
  // function returns.
  SDL_Surface* icon = SDL_CreateRGBSurfaceWithFormatFrom(pixels, kSize, kSize, 32, kSize * 4,
                                                         SDL_PIXELFORMAT_ARGB8888);
  if (!icon) return;
  SDL_SetWindowIcon(window, icon);
  SDL_FreeSurface(icon);
}

}  // namespace

SDL_Window* fCreateWindow(const char* title, int width, int height) {
  fRequestContextAttributes();
  SDL_Window* window = SDL_CreateWindow(title ? title : "", 0, 0, width, height,
                                        SDL_WINDOW_OPENGL | SDL_WINDOW_HIDDEN);
  if (window) fSetGameIcon(window);
  return window;
}

void fDestroyWindow(SDL_Window* window) {
  if (window) SDL_DestroyWindow(window);
}

const char* fLastError() { return SDL_GetError(); }

void fShowWindow(SDL_Window* window) {
  if (window) SDL_ShowWindow(window);
}

void fHideWindow(SDL_Window* window) {
  if (window) SDL_HideWindow(window);
}

void fSetWindowTitle(SDL_Window* window, const char* title) {
  if (window) SDL_SetWindowTitle(window, title ? title : "");
}

void fSetWindowed(SDL_Window* window, int width, int height, int outerX, int outerY,
                  bool bordered, bool resizable) {
  if (!window) return;
  SDL_SetWindowFullscreen(window, 0);
  SDL_SetWindowAlwaysOnTop(window, SDL_FALSE);
  SDL_SetWindowBordered(window, bordered ? SDL_TRUE : SDL_FALSE);
  SDL_SetWindowResizable(window, resizable ? SDL_TRUE : SDL_FALSE);
  // Without a window manager the drawable keeps its full-screen size until
  // the size is set again, so it is always set.
  SDL_SetWindowSize(window, width, height);
  // Read after the border setting has changed. The position set is that of the client area, so the
  // border is added to the outer corner: outer (100, 50) with a left border of 4 and a top border
  // of 28 gives (104, 78).
  int left = 0, top = 0, right = 0, bottom = 0;
  fGetWindowBorders(window, left, top, right, bottom);
  SDL_SetWindowPosition(window, outerX + left, outerY + top);
}

void fSetFullscreen(SDL_Window* window, int width, int height, bool desktop) {
  if (!window) return;
  if (desktop) {
    // Cover the desktop already as a window: where no window manager acts on
    // the full-screen request (a bare X server) the window stays put.
    SDL_Rect bounds;
    if (SDL_GetDisplayBounds(SDL_GetWindowDisplayIndex(window), &bounds) == 0) {
      SDL_SetWindowPosition(window, bounds.x, bounds.y);
      SDL_SetWindowSize(window, bounds.w, bounds.h);
    }
    SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN_DESKTOP);
  } else {
    SDL_DisplayMode mode{};
    mode.w = width;
    mode.h = height;
    // The mode has to be in place before the full-screen call that switches to it. Format and
    // refresh rate stay 0, which leaves them to SDL.
    SDL_SetWindowDisplayMode(window, &mode);
    SDL_SetWindowFullscreen(window, SDL_WINDOW_FULLSCREEN);
  }
  SDL_SetWindowAlwaysOnTop(window, SDL_TRUE);
}

void fGetWindowBorders(SDL_Window* window, int& left, int& top, int& right, int& bottom) {
  left = top = right = bottom = 0;
  // SDL's order is top, left, bottom, right, unlike this function's own.
  if (!window || SDL_GetWindowBordersSize(window, &top, &left, &bottom, &right) != 0) {
    left = top = right = bottom = 0;
  }
}

void fGetClientOrigin(SDL_Window* window, int& x, int& y) {
  x = y = 0;
  if (window) SDL_GetWindowPosition(window, &x, &y);
}

void fGetCursorPosition(SDL_Window* window, int& x, int& y) {
  SDL_GetMouseState(&x, &y);
  int originX = 0, originY = 0;
  fGetClientOrigin(window, originX, originY);
  x += originX;
  y += originY;
}

void fClipCursor(SDL_Window* window, const ZS_SCREEN_RECT* rect) {
  if (!window) return;
  if (!rect) {
    SDL_SetWindowMouseRect(window, nullptr);
    return;
  }
  int originX = 0, originY = 0;
  fGetClientOrigin(window, originX, originY);
  // SDL wants the rectangle relative to the window: with the origin at x = 60, left 100 and right
  // 900 become x 40 and w 800.
  const SDL_Rect area{rect->left - originX, rect->top - originY, rect->right - rect->left,
                      rect->bottom - rect->top};
  SDL_SetWindowMouseRect(window, &area);
}

// Undoes the shift of fClipCursor with the present origin, so the result moves along with the
// window. When it returns false, rect is left untouched.
bool fGetCursorClip(SDL_Window* window, ZS_SCREEN_RECT& rect) {
  const SDL_Rect* area = window ? SDL_GetWindowMouseRect(window) : nullptr;
  if (!area) return false;
  int originX = 0, originY = 0;
  fGetClientOrigin(window, originX, originY);
  rect = {area->x + originX, area->y + originY, area->x + originX + area->w,
          area->y + originY + area->h};
  return true;
}

void fShowCursor(bool visible) { SDL_ShowCursor(visible ? SDL_ENABLE : SDL_DISABLE); }

}  // namespace ZAN::sdl
