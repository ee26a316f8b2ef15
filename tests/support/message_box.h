#pragma once

#include <memory>
#include <string>
#include <thread>

#include "support/x_server.h"

// Modal boxes on the test's X server, as a user answers them. A box blocks
// the thread that shows it, so these work from another thread (or on
// another program's box).
namespace ZAN::test {

class ZC_WATCHDOG;

// The caption of the box the engine shows when it finds no sound device;
// start-up waits until it is dismissed.
inline constexpr const char* kNoSoundWarning = "Warning";

// Finds the box with the title, gives it the focus and presses Return until
// it is gone, as a user would. False when no such box came or it would not
// go within the timeout.
bool fDismissMessageBox(const std::string& title, int timeoutMs = kWindowBoundMs);
// Ends every box with the title without a key: its connection to the
// server is closed, so the process showing it ends; a box forked from this
// test that never came up is killed. For watchdogs.
void fEndMessageBox(const std::string& title);

// A watchdog for a box the calling thread is about to show: when the box is
// still up at the bound, the test fails naming it and the box is ended.
std::unique_ptr<ZC_WATCHDOG> fWatchMessageBox(const std::string& title, int boundMs = kWindowBoundMs);

// For a test that shows a box on its own thread: from the time it is made,
// another thread dismisses the box with the title with a real key press.
// A watchdog (fWatchMessageBox) guards the showing thread meanwhile.
class ZC_BOX_DISMISSER {
 public:
  explicit ZC_BOX_DISMISSER(const std::string& title, int boundMs = kWindowBoundMs);
  ~ZC_BOX_DISMISSER();
  ZC_BOX_DISMISSER(const ZC_BOX_DISMISSER&) = delete;
  ZC_BOX_DISMISSER& operator=(const ZC_BOX_DISMISSER&) = delete;

  // Waits for the dismissing thread: true when the key press dismissed the box.
  bool fDismissed();

 private:
  std::string title;
  bool dismissed = false;
  std::unique_ptr<ZC_WATCHDOG> watchdog;
  std::thread user;
};

}  // namespace ZAN::test
