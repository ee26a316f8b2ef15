#pragma once

#include <sys/types.h>

#include <cstdint>
#include <functional>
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

// A box of the logical screen: [left, right) x [top, bottom).
struct ZS_LOGICAL_BOX {
  int left = 0;
  int top = 0;
  int right = 0;
  int bottom = 0;
};
// The desktop pixels of the logical box that show the colour, within the
// tolerance per channel (the scaling blends the edges of what is drawn).
int fCountIn(const ZS_IMAGE& shot, const ZS_X_WINDOW& window, const ZS_LOGICAL_BOX& box, uint32_t color,
             int tolerance = 8);
// Something that may come in the way of any step at any moment, as a pop-up
// the program opens when it is ready: `shows` tells it in a screenshot,
// `answer` deals with it as a player would (its own clicks and waits) and
// says whether it went. A step that meets it answers it and goes on.
struct ZS_INTERRUPTION {
  std::function<bool(const ZS_IMAGE&)> shows;
  std::function<bool()> answer;
};
// A click as a player makes it, the pointer arriving from beside the point,
// then screenshots (the last kept at the path) until two in a row show the
// condition, so that a window passing through is not taken for one at rest.
// A click while a window still slides in is not taken, so one that changes
// nothing for a while is made again, a few times. When two screenshots in a
// row show the interruption, it is answered, and the click made again
// unless the condition then holds. The last screenshot is in `shot`; false
// when the condition never held.
bool fClickUntil(const ZS_X_WINDOW& window, int x, int y, const std::string& path,
                 const std::function<bool(const ZS_IMAGE&)>& shown, ZS_IMAGE& shot, int button = 1,
                 const ZS_INTERRUPTION* interruption = nullptr);
// Screenshots (the last kept at the path) until one shows the condition,
// answering the interruption whenever two in a row show it; false after
// the timeout, or when an answer fails.
bool fShootUntil(const std::string& path, const std::function<bool(const ZS_IMAGE&)>& done, ZS_IMAGE& shot,
                 int timeoutMs, const ZS_INTERRUPTION& interruption);

}  // namespace ZAN::test
