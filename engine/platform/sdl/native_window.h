#pragma once

struct SDL_Window;

// The engine's one top-level window on SDL, and the mouse cursor. Positions
// are desktop pixels; sizes of the window are its client area. Main thread
// only; every call accepts a null window and then does nothing.
namespace ZAN::sdl {

// A rectangle of desktop pixels, right and bottom exclusive.
struct ZS_SCREEN_RECT {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};

// Makes the window hidden at (0, 0), with the game's icon, ready for an
// OpenGL 3.3 core context with a 24-bit depth and 8-bit stencil buffer,
// double-buffered and without multisampling. Null on failure (the reason is
// in fLastError).
SDL_Window* fCreateWindow(const char* title, int width, int height);
void fDestroyWindow(SDL_Window* window);
const char* fLastError();

void fShowWindow(SDL_Window* window);
void fHideWindow(SDL_Window* window);
void fSetWindowTitle(SDL_Window* window, const char* title);

// Leaves full screen and gives the window its client size and the desktop
// position of its outer top-left corner.
void fSetWindowed(SDL_Window* window, int width, int height, int outerX, int outerY,
                  bool bordered, bool resizable);
// Full screen over the whole desktop at its own resolution (desktop true), or
// with the display switched to width x height.
void fSetFullscreen(SDL_Window* window, int width, int height, bool desktop);

// The decoration the window manager puts around the client area (all 0
// where nothing tells).
void fGetWindowBorders(SDL_Window* window, int& left, int& top, int& right, int& bottom);
// The desktop position of the client area's top-left corner.
void fGetClientOrigin(SDL_Window* window, int& x, int& y);

// The cursor's current desktop position as SDL last saw it.
void fGetCursorPosition(SDL_Window* window, int& x, int& y);
// Keeps the cursor inside the rectangle while the window has the focus; a
// null rectangle lets it go anywhere again.
void fClipCursor(SDL_Window* window, const ZS_SCREEN_RECT* rect);
// The rectangle in force; false when the cursor is not clipped.
bool fGetCursorClip(SDL_Window* window, ZS_SCREEN_RECT& rect);

void fShowCursor(bool visible);

}  // namespace ZAN::sdl
