#pragma once

#include <string>
#include <vector>

// Tests that need a real X server: a private Xvfb, the programs that look at
// it and drive it (xwininfo, xdotool, ImageMagick), and screenshots.
namespace ZAN::test {

// Runs a program with the arguments (no shell) and waits for it. Returns its
// exit status, -1 when it could not be started or did not exit normally; its
// standard output goes into *output when given.
int fRunProgram(const std::vector<std::string>& arguments, std::string* output = nullptr);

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
  int pid = -1;
  std::string display;
  std::string previousDisplay;
  bool hadDisplay = false;
};

// A top-level window as the server sees it.
struct ZS_X_WINDOW {
  std::string id;  // "0x200006"
  std::string title;
  int x = 0;
  int y = 0;
  int width = 0;
  int height = 0;
  bool viewable = false;
};

std::vector<ZS_X_WINDOW> fListWindows();
// Waits until a viewable top-level window with the title exists; false
// after the timeout.
bool fWaitForWindow(const std::string& title, ZS_X_WINDOW& found, int timeoutMs = 5000);
// The root window's id.
std::string fRootWindow();

// xdotool with the arguments; true when it succeeded.
bool fXdotool(const std::vector<std::string>& arguments);

// Finds the box with the title, gives it the focus and presses Return until
// it is gone. A message box blocks the thread that shows it, so call this
// from another thread. False when no such box came or it would not go.
bool fDismissMessageBox(const std::string& title, int timeoutMs = 10000);

// A PNG of the whole screen.
bool fScreenshot(const std::string& path);
// The colour of one pixel of an image file, "RRGGBB" in upper case; empty
// when it cannot be read.
std::string fPixelColor(const std::string& path, int x, int y);

}  // namespace ZAN::test
