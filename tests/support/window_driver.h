#pragma once

#include <sys/types.h>

#include <cstdint>
#include <string>
#include <vector>

#include "support/image.h"
#include "support/x_server.h"

// A started program's window on the test's X server, found by the
// program's process id and driven as a player drives it: clicks at points
// of its logical screen, key presses with the focus on it, and its pixels
// in screenshots. Every wait is bounded.
namespace ZAN::test {

// The screen the game draws, in logical pixels: at this size in a window of
// this size, scaled into the middle of a larger one (full screen) with bars
// beside or above it.
inline constexpr int kLogicalWidth = 1024;
inline constexpr int kLogicalHeight = 768;

// Where the logical screen lies on the desktop.
struct ZS_LOGICAL_SCREEN {
  double scale = 1;
  int left = 0;  // the desktop point of logical (0, 0)
  int top = 0;

  static ZS_LOGICAL_SCREEN fOf(const ZS_X_WINDOW& window);
  // The desktop pixel in the middle of the logical pixel.
  int fDesktopX(int x) const;
  int fDesktopY(int y) const;
};

// Waits until the process has a viewable top-level window; false after the
// timeout.
bool fWaitForWindowOf(pid_t pid, ZS_X_WINDOW& found, int timeoutMs = kWindowBoundMs);
// Waits until the process's window has the caption.
bool fWaitForCaption(pid_t pid, const std::string& caption, ZS_X_WINDOW& found, int timeoutMs = kWindowBoundMs);
// Moves the pointer to the logical point of the window's screen and clicks
// the button there (1 left, 2 middle, 3 right).
bool fClickAt(const ZS_X_WINDOW& window, int x, int y, int button = 1);
// A drag in steps: the pointer moves to the logical point and the button
// goes down there; moves to further points; the button comes up where the
// pointer is. Each step waits a little, so that the program sees it in a
// frame of its own.
bool fButtonDownAt(const ZS_X_WINDOW& window, int x, int y, int button = 1);
bool fMoveTo(const ZS_X_WINDOW& window, int x, int y);
bool fButtonUp(int button = 1);
// Waits until the logical rectangle [left, right) x [top, bottom) of the
// window's screen looks different from the shot; false after the timeout.
// A program that is slow to take its input shows it late: the next step
// waits for it rather than overtaking it.
bool fWaitForChangeIn(const ZS_X_WINDOW& window, const ZS_IMAGE& before, int left, int top, int right, int bottom,
                      int timeoutMs);
// Gives the window the focus and presses the keys one after another (the
// names xdotool knows: "Return", "Escape", "a", "shift+b").
bool fPressKeys(const ZS_X_WINDOW& window, const std::vector<std::string>& keys);
// The colour (0xRRGGBB) a screenshot shows at the logical pixel of the
// window's screen.
uint32_t fLogicalPixel(const ZS_IMAGE& shot, const ZS_X_WINDOW& window, int x, int y);

}  // namespace ZAN::test
