#pragma once

#include <cstdint>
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

// A program started for a test, with its standard output and error going
// to a log file. It ends with the test process; the destructor stops it
// (the end signal, then a kill) when it is still running.
class ZC_PROGRAM {
 public:
  // Starts the program (looked up on PATH when the name has no '/') in the
  // working folder with the extra environment variables ("NAME=value")
  // added; the log goes to logPath.
  ZC_PROGRAM(const std::vector<std::string>& arguments, const std::string& workingFolder,
             const std::vector<std::string>& environment, const std::string& logPath);
  ~ZC_PROGRAM();
  ZC_PROGRAM(const ZC_PROGRAM&) = delete;
  ZC_PROGRAM& operator=(const ZC_PROGRAM&) = delete;

  bool fIsStarted() const { return pid > 0; }
  int fPid() const { return pid; }
  // Waits for the program to end: its exit status, 128 + the signal when a
  // signal ended it, -1 when it is still running after the timeout.
  int fWaitForExit(int timeoutMs = 10000);
  bool fSignal(int signal);
  // Everything the program has written so far.
  std::string fOutput() const;
  // Waits until the output holds the text; false after the timeout or when
  // the program ended without writing it.
  bool fWaitForOutput(const std::string& text, int timeoutMs = 10000);

 private:
  int pid = -1;
  int status = -1;  // set once the program has ended
  std::string logPath;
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
// Waits until that window has the size (a mode change settles late).
bool fWaitForWindowSize(const std::string& title, int width, int height, ZS_X_WINDOW& found,
                        int timeoutMs = 5000);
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

// A screenshot (or any image file) read into memory as 8-bit RGB.
struct ZS_IMAGE {
  int width = 0;
  int height = 0;
  std::vector<uint8_t> rgb;

  // 0xRRGGBB; 0 outside the image.
  uint32_t fPixel(int x, int y) const;
  // The pixels of the rectangle [left, right) x [top, bottom) that have the
  // colour (within the tolerance per channel).
  int fCount(int left, int top, int right, int bottom, uint32_t color, int tolerance = 0) const;
};
// False when the file cannot be read or decoded.
bool fReadImage(const std::string& path, ZS_IMAGE& image);
// The colour of one pixel of an image file, "RRGGBB" in upper case; empty
// when it cannot be read.
std::string fPixelColor(const std::string& path, int x, int y);

}  // namespace ZAN::test
