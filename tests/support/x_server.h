#pragma once

#include <sys/types.h>

#include <string>
#include <vector>

#include "support/program.h"

// Tests that need a real X server: a private Xvfb, and the windows on it
// as a user sees and drives them (xwininfo, xprop, xdotool). Every wait
// here is bounded.
namespace ZAN::test {

// An Xvfb server on a display nobody uses, with one screen of the given size,
// for as long as the object lives (and no longer than the process). While it
// runs, DISPLAY names it, so SDL and the programs below use it.
class ZC_X_SERVER {
 public:
  explicit ZC_X_SERVER(int width = 1920, int height = 1080);
  ~ZC_X_SERVER();
  ZC_X_SERVER(const ZC_X_SERVER&) = delete;
  ZC_X_SERVER& operator=(const ZC_X_SERVER&) = delete;

  bool fIsRunning() const { return pid > 0; }
  const std::string& fDisplay() const { return display; }

 private:
  pid_t pid = -1;
  std::string display;
  std::string previousDisplay;
  bool hadDisplay = false;
};

// How long a window, a caption or a box may take to come or go. Generous:
// the software rasteriser of the tests beside this one can keep every core
// busy while a window is made.
inline constexpr int kWindowBoundMs = 30000;

// A top-level window as the server sees it.
struct ZS_X_WINDOW {
  std::string id;  // "0x200006"
  std::string title;
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool viewable = false;
  pid_t pid = 0;  // of the program that made it, when it says (_NET_WM_PID)
};

std::vector<ZS_X_WINDOW> fListWindows();
// The viewable top-level window with the title, now; false when there is none.
bool fFindWindow(const std::string& title, ZS_X_WINDOW& found);
// Waits until a viewable top-level window with the title exists; false
// after the timeout.
bool fWaitForWindow(const std::string& title, ZS_X_WINDOW& found, int timeoutMs = kWindowBoundMs);
// Waits until that window has the size (a mode change settles late).
bool fWaitForWindowSize(const std::string& title, int width, int height, ZS_X_WINDOW& found,
                        int timeoutMs = kWindowBoundMs);
// Waits until no viewable window with the title is left.
bool fWaitForNoWindow(const std::string& title, int timeoutMs = kWindowBoundMs);
// The root window's id.
std::string fRootWindow();

// xdotool with the arguments; true when it succeeded.
bool fXdotool(const std::vector<std::string>& arguments);
// Gives the window the input focus and waits until the server says it has
// it; false after the timeout.
bool fFocusWindow(const std::string& id, int timeoutMs = kWindowBoundMs);

}  // namespace ZAN::test
