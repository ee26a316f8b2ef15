#pragma once

// The engine's start and end of SDL's video, and what it tells of the
// desktop. Main thread only.
namespace ZAN::sdl {

// Starts SDL's video once for the rest of the process; later calls only
// tell whether it runs. Closing the window does not end the program by
// itself here: a close request reaches the engine as one event and the host
// decides. Typed text is taken from key presses, so the system's text input
// stays off. The OpenGL library stays loaded from here on, also while no
// window exists. False when there is no display (SDL's screenless drivers
// count only when SDL_VIDEODRIVER names them).
bool fInitVideo();

// The size of the first display's desktop; false (and 0 x 0) when there is
// no display.
bool fGetDesktopSize(int& width, int& height);

}  // namespace ZAN::sdl
