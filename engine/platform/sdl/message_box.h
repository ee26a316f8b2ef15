#pragma once

#include <cstddef>
#include <string>

struct SDL_Window;

namespace ZAN::sdl {

// The longest line a box shows, in characters. The box is as wide as its
// longest line and breaks nothing itself; at this length, some 650 pixels
// in a large desktop font, it stays inside the narrowest screen that the
// game's window (1024 pixels wide) fits on.
inline constexpr size_t kMessageBoxColumns = 64;

// A modal box with the text and an OK button, owned by the window (or by
// nothing when owner is null), shown until the user dismisses it. Returns 1
// once dismissed; 0 when no box can be shown (no display), in which case the
// caption and the text go to standard error instead. A box without an owner
// belongs on the main thread.
//
// The text keeps its line breaks, and a longer line is broken as
// fBreakLines breaks it. An end signal while the box is up ends it as if it
// had been answered (1); after an end signal no box is shown any more and
// the answer is 1 at once. The text of a box that was not answered goes to
// standard error.
int fShowMessageBox(const char* caption, const char* text, SDL_Window* owner);

// Readies the answer to an end signal while a box is up (a watcher that
// waits for the signal). fShowMessageBox does it itself; video start-up
// does it before any box, so that no box waits for it.
void fPrepareMessageBoxes();

// The UTF-8 text with each line longer than `columns` characters broken in
// front of the last blank that lets the line fit (the blank is dropped). A
// word longer than a line is broken after its last '/' that fits (a path
// stays whole up to a folder), else at the limit; a character is never split.
std::string fBreakLines(const std::string& text, size_t columns);

}  // namespace ZAN::sdl
