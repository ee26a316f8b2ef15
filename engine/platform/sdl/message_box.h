#pragma once

struct SDL_Window;

namespace ZAN::sdl {

// A modal box with the text and an OK button, owned by the window (or by
// nothing when owner is null), shown until the user dismisses it. Returns 1
// once dismissed; 0 when no box can be shown (no display), in which case the
// caption and the text go to standard error instead. A box without an owner
// belongs on the main thread.
int fShowMessageBox(const char* caption, const char* text, SDL_Window* owner);

}  // namespace ZAN::sdl
