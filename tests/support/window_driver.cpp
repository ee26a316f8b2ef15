/*
 * Turns logical points into desktop pixels and drives the program there through xdotool, then
 * reads the outcome from window lists and screenshots. The mapping is worked out from the window
 * passed in, so a caller whose window has moved or changed size must look it up again first.
 * Clicks and screenshot waits share one loop that tells the wanted condition from an interruption,
 * and the callers decide whether to answer, click again or give up.
 */
#include "support/window_driver.h"

#include <algorithm>
#include <cmath>

#include "support/wait.h"

namespace ZAN::test {

namespace {

// Takes the first viewable window in the server's list that carries the pid; `found` is left alone
// when there is none.
bool fFindWindowOf(pid_t pid, ZS_X_WINDOW& found) {
  for (const ZS_X_WINDOW& window : fListWindows()) {
    if (window.pid == pid && window.viewable) {
      found = window;
      return true;
    }
  }
  return false;
}

}  // namespace

ZS_LOGICAL_SCREEN ZS_LOGICAL_SCREEN::fOf(const ZS_X_WINDOW& window) {
  ZS_LOGICAL_SCREEN screen;
  // The smaller ratio fits both sides. A 1920x1080 window gives min(1.875, 1.40625) = 1.40625, so
  // the picture is 1440 wide with a bar of (1920 - 1440) / 2 = 240 at the left and none at the
  // top.
  screen.scale = std::min(static_cast<double>(window.width) / kLogicalWidth,
                          static_cast<double>(window.height) / kLogicalHeight);
  screen.left = window.x + static_cast<int>(std::lround((window.width - kLogicalWidth * screen.scale) / 2));
  screen.top = window.y + static_cast<int>(std::lround((window.height - kLogicalHeight * screen.scale) / 2));
  return screen;
}

// Half a pixel is added before scaling to hit the middle: at scale 1.40625 and left 240, x = 512
// gives 512.5 * 1.40625 = 720.7, cut to 720, so desktop 960.
int ZS_LOGICAL_SCREEN::fDesktopX(int x) const { return left + static_cast<int>((x + 0.5) * scale); }

int ZS_LOGICAL_SCREEN::fDesktopY(int y) const { return top + static_cast<int>((y + 0.5) * scale); }

bool fWaitForWindowOf(pid_t pid, ZS_X_WINDOW& found, int timeoutMs) {
  return fWaitUntil([&] { return fFindWindowOf(pid, found); }, timeoutMs);
}

bool fWaitForCaption(pid_t pid, const std::string& caption, ZS_X_WINDOW& found, int timeoutMs) {
  // `found` is filled before the caption is compared, so after a timeout it may hold the process's
  // window under another caption.
  return fWaitUntil([&] { return fFindWindowOf(pid, found) && found.title == caption; }, timeoutMs);
}

bool fClickAt(const ZS_X_WINDOW& window, int x, int y, int button) {
  const ZS_LOGICAL_SCREEN screen = ZS_LOGICAL_SCREEN::fOf(window);
  return fXdotool({"mousemove", std::to_string(screen.fDesktopX(x)), std::to_string(screen.fDesktopY(y)), "click",
                   std::to_string(button)});
}

namespace {

// Long enough for a frame of the program to pass between two steps.
const char* const kStepPause = "0.1";

}  // namespace

bool fButtonDownAt(const ZS_X_WINDOW& window, int x, int y, int button) {
  const ZS_LOGICAL_SCREEN screen = ZS_LOGICAL_SCREEN::fOf(window);
  // One xdotool run does the whole chain, with a pause on both sides of the press: the program can
  // see the pointer arrive before the button goes down, and the press before the next step.
  return fXdotool({"mousemove", std::to_string(screen.fDesktopX(x)), std::to_string(screen.fDesktopY(y)), "sleep",
                   kStepPause, "mousedown", std::to_string(button), "sleep", kStepPause});
}

bool fMoveTo(const ZS_X_WINDOW& window, int x, int y) {
  const ZS_LOGICAL_SCREEN screen = ZS_LOGICAL_SCREEN::fOf(window);
  return fXdotool(
      {"mousemove", std::to_string(screen.fDesktopX(x)), std::to_string(screen.fDesktopY(y)), "sleep", kStepPause});
}

bool fButtonUp(int button) { return fXdotool({"mouseup", std::to_string(button), "sleep", kStepPause}); }

bool fPressKeys(const ZS_X_WINDOW& window, const std::vector<std::string>& keys) {
  std::vector<std::string> arguments{"key"};
  arguments.insert(arguments.end(), keys.begin(), keys.end());
  // The keys go to whatever has the focus, so none are sent when the window did not get it.
  return fFocusWindow(window.id) && fXdotool(arguments);
}

bool fWaitForChangeIn(const ZS_X_WINDOW& window, const ZS_IMAGE& before, int left, int top, int right, int bottom,
                      int timeoutMs) {
  const auto fDiffers = [&](const ZS_IMAGE& now) {
    for (int y = top; y < bottom; ++y) {
      for (int x = left; x < right; ++x) {
        // Both shots are read through the same window's mapping, so the window must lie where it
        // lay when `before` was taken. The first differing pixel settles it.
        if (fLogicalPixel(now, window, x, y) != fLogicalPixel(before, window, x, y)) return true;
      }
    }
    return false;
  };
  return fWaitUntil([&] {
    ZS_IMAGE now;
    // A grab that fails counts as no change and is tried again at the next poll.
    return fGrabScreen(now) && fDiffers(now);
  }, timeoutMs);
}

uint32_t fLogicalPixel(const ZS_IMAGE& shot, const ZS_X_WINDOW& window, int x, int y) {
  const ZS_LOGICAL_SCREEN screen = ZS_LOGICAL_SCREEN::fOf(window);
  return shot.fPixel(screen.fDesktopX(x), screen.fDesktopY(y));
}

int fCountIn(const ZS_IMAGE& shot, const ZS_X_WINDOW& window, const ZS_LOGICAL_BOX& box, uint32_t color,
             int tolerance) {
  const ZS_LOGICAL_SCREEN screen = ZS_LOGICAL_SCREEN::fOf(window);
  return shot.fCount(screen.fDesktopX(box.left), screen.fDesktopY(box.top), screen.fDesktopX(box.right),
                     screen.fDesktopY(box.bottom), color, tolerance);
}

namespace {

// More interruptions than this in one step are a program that keeps
// opening them, not a step to finish.
constexpr int kMostInterruptions = 8;

// What a wait for the condition saw last: the condition held (twice in a
// row when asked), or the interruption showed twice in a row.
enum class ZE_SEEN { NOTHING, CONDITION, INTERRUPTION };

// Returns NOTHING when the timeout passes first. Both "before" flags describe the previous
// screenshot only, so a run is broken by one shot that does not match.
ZE_SEEN fWaitForEither(const std::string& path, const std::function<bool(const ZS_IMAGE&)>& done, bool twice,
                       ZS_IMAGE& shot, int timeoutMs, const ZS_INTERRUPTION* interruption) {
  bool heldBefore = false, inTheWayBefore = false;
  ZE_SEEN seen = ZE_SEEN::NOTHING;
  fShootUntil(path, [&](const ZS_IMAGE& image) {
    const bool inTheWay = interruption != nullptr && interruption->shows(image);
    if (inTheWay && inTheWayBefore) seen = ZE_SEEN::INTERRUPTION;
    inTheWayBefore = inTheWay;
    // An interruption hides the condition, even in a single shot. With `twice`, the shots held,
    // interrupted, held do not count as two in a row; a fourth shot that holds is needed.
    const bool held = !inTheWay && done(image);
    if (held && (heldBefore || !twice)) seen = ZE_SEEN::CONDITION;
    heldBefore = held;
    return seen != ZE_SEEN::NOTHING;
  }, shot, timeoutMs);
  return seen;
}

}  // namespace

bool fClickUntil(const ZS_X_WINDOW& window, int x, int y, const std::string& path,
                 const std::function<bool(const ZS_IMAGE&)>& shown, ZS_IMAGE& shot, int button,
                 const ZS_INTERRUPTION* interruption) {
  int answered = 0;
  for (int attempt = 0; attempt < 4; ++attempt) {
    // Coming from 4 logical pixels away makes the pointer really move, even if an earlier click
    // left it on this very point.
    if (!fMoveTo(window, x + 4, y + 4) || !fClickAt(window, x, y, button)) return false;
    // The click may have been taken before the interruption came, or have
    // gone to it: after an answer, the screen is looked at before the click
    // is made again.
    ZE_SEEN seen;
    // Each wait gets a quarter of the window bound, 30000 / 4 = 7500 ms, and starts afresh after
    // an answer. Only a wait that ends with NOTHING leads to another click.
    while ((seen = fWaitForEither(path, shown, true, shot, kWindowBoundMs / 4, interruption)) ==
           ZE_SEEN::INTERRUPTION) {
      // `answered` runs on over all four attempts: eight interruptions are answered, and the ninth
      // fails the step without an answer.
      if (++answered > kMostInterruptions || !interruption->answer()) return false;
    }
    if (seen == ZE_SEEN::CONDITION) return true;
  }
  return false;
}

bool fShootUntil(const std::string& path, const std::function<bool(const ZS_IMAGE&)>& done, ZS_IMAGE& shot,
                 int timeoutMs, const ZS_INTERRUPTION& interruption) {
  // The time an answer takes is not the step's: each wait after one has the
  // whole timeout again.
  for (int answered = 0; answered <= kMostInterruptions; ++answered) {
    // A single shot is enough here, as `twice` is false. The loop allows nine waits, so a ninth
    // interruption is still answered, but no wait follows it and the step fails.
    switch (fWaitForEither(path, done, false, shot, timeoutMs, &interruption)) {
      case ZE_SEEN::CONDITION: return true;
      case ZE_SEEN::NOTHING: return false;
      case ZE_SEEN::INTERRUPTION:
        if (!interruption.answer()) return false;
    }
  }
  return false;
}

}  // namespace ZAN::test
