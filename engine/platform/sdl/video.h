#pragma once

// The engine's start and end of SDL's video, and what it tells of the
// desktop. Main thread only.
namespace ZAN::sdl {

// Starts SDL's video (counted: every successful call needs one fQuitVideo).
// Closing the window does not end the program by itself here: a close request
// reaches the engine as one event and the host decides. Typed text is taken
// from key presses, so the system's text input stays off.
bool fInitVideo();
void fQuitVideo();

// The size of the first display's desktop; false (and 0 x 0) when there is
// no display.
bool fGetDesktopSize(int& width, int& height);

}  // namespace ZAN::sdl
