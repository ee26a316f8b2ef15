#include "support/message_box.h"

#include <signal.h>

#include "engine/platform/posix/process.h"
#include "support/wait.h"
#include "support/watchdog.h"

namespace ZAN::test {

bool fDismissMessageBox(const std::string& title, int timeoutMs) {
  const ZC_DEADLINE end(timeoutMs);
  ZS_X_WINDOW box;
  if (!fWaitForWindow(title, box, timeoutMs)) return false;
  // The box may not listen for keys yet when it first shows: press again
  // until it has gone.
  while (!end.fPassed()) {
    ZS_X_WINDOW still;
    if (!fFindWindow(title, still)) return true;
    // A key pressed while the box is already going would reach the window
    // under it (and skip what that shows): only a focused box gets one.
    if (!fXdotool({"windowfocus", still.id})) continue;
    fXdotool({"key", "Return"});
    if (fWaitForNoWindow(title, 300)) return true;
  }
  return false;
}

void fEndMessageBox(const std::string& title) {
  for (const ZS_X_WINDOW& window : fListWindows()) {
    if (window.title == title) fXdotool({"windowkill", window.id});
  }
  for (pid_t child : fForkedChildren()) kill(child, SIGKILL);
}

std::unique_ptr<ZC_WATCHDOG> fWatchMessageBox(const std::string& title, int boundMs) {
  return std::make_unique<ZC_WATCHDOG>("the message box \"" + title + "\" to be dismissed", boundMs,
                                       [title] { fEndMessageBox(title); });
}

ZC_BOX_DISMISSER::ZC_BOX_DISMISSER(const std::string& boxTitle, int boundMs)
    : title(boxTitle),
      watchdog(fWatchMessageBox(title, boundMs)),
      user([this, boundMs] { dismissed = fDismissMessageBox(title, boundMs); }) {}

ZC_BOX_DISMISSER::~ZC_BOX_DISMISSER() { fDismissed(); }

bool ZC_BOX_DISMISSER::fDismissed() {
  if (user.joinable()) user.join();
  // The box has been answered or ended: nothing is left to watch.
  watchdog.reset();
  return dismissed;
}

}  // namespace ZAN::test
