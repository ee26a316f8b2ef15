/*
 * Keeps the engine's view of its window (mode, style bits, letterbox) and pushes it to the SDL
 * layer, and hands waiting events to the input state and the callback slots. Mode and style
 * changes go through fSetMode, which stores the request, resizes or switches the window and then
 * refreshes the letterbox. The letterbox values serve both ways: they place the cursor clip on the
 * desktop and map mouse positions back to logical pixels. The desktop size recorded by the
 * constructor underlies the centring and the scaling.
 */
#include "engine/platform/window.h"

#include "engine/SERVICE/callback.h"
#include "engine/SERVICE/result_codes.h"
#include "engine/platform/input.h"
#include "engine/platform/posix/end_signal.h"
#include "engine/platform/sdl/events.h"
#include "engine/platform/sdl/message_box.h"
#include "engine/platform/sdl/native_window.h"
#include "engine/platform/sdl/video.h"

namespace ZAN {

int zcDESKTOP_WIDTH = 0;
int zcDESKTOP_HEIGHT = 0;

ZC_WINDOW::ZC_WINDOW() {
  videoStarted = sdl::fInitVideo();
  // Needs video running, so it comes second; without a display both values become 0, which
  // fUpdateLetterbox checks for.
  sdl::fGetDesktopSize(zcDESKTOP_WIDTH, zcDESKTOP_HEIGHT);
}

ZC_WINDOW::~ZC_WINDOW() { sdl::fDestroyWindow(handle); }

int ZC_WINDOW::fCreate(std::string title) {
  style = WS_OVERLAPPEDWINDOW;
  handle = videoStarted ? sdl::fCreateWindow(title.c_str(), width, height) : nullptr;
  if (!handle) {
    // The reason is copied into a string before the message box is shown. The box gets no owner,
    // as there is no window.
    const std::string reason = videoStarted ? sdl::fLastError() : "there is no display";
    sdl::fShowMessageBox("Error", ("The game window could not be made: " + reason).c_str(),
                         nullptr);
    return RC_FAIL;
  }
  fApplyStyle();
  // The window is still hidden here, so size, position and border are settled before it is first
  // seen.
  fSetMode(width, height, fullscreen, useDesktopResolution);
  sdl::fShowWindow(handle);
  return RC_OK;
}

// Without a caption the other three flags are ignored and there is no sizing border. The default
// flags (caption and minimize on, sizing and maximize off) give visible, caption, system menu and
// minimize box.
uint32_t ZC_WINDOW::fStyleForFlags(bool caption, bool sizing, bool minimize, bool maximize) {
  if (!caption) return WS_VISIBLE | WS_SYSMENU | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
  uint32_t result = minimize ? WS_VISIBLE | WS_OVERLAPPEDWINDOW
                             : WS_VISIBLE | WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MAXIMIZEBOX;
  if (!maximize) result &= ~WS_MAXIMIZEBOX;
  if (!sizing) result &= ~WS_THICKFRAME;
  return result;
}

void ZC_WINDOW::fApplyStyle() {
  if (fullscreen) return;
  style = fStyleForFlags(captionFlag, sizingFlag, minimizeFlag, maximizeFlag);
  exStyle = 0;
}

void ZC_WINDOW::fOuterSize(int clientWidth, int clientHeight, int* outWidth, int* outHeight) const {
  int left = 0, top = 0, right = 0, bottom = 0;
  sdl::fGetWindowBorders(handle, left, top, right, bottom);
  if (outWidth) *outWidth = clientWidth + left + right;
  if (outHeight) *outHeight = clientHeight + top + bottom;
}

void ZC_WINDOW::fSetMode(int newWidth, int newHeight, bool newFullscreen, bool newUseDesktop) {
  width = newWidth;
  height = newHeight;
  fullscreen = newFullscreen;
  useDesktopResolution = newUseDesktop;
  if (fullscreen) {
    style = WS_POPUP;
    exStyle = WS_EX_TOPMOST;
    sdl::fSetFullscreen(handle, width, height, useDesktopResolution);
  } else {
    fApplyStyle();
    int outerWidth = 0, outerHeight = 0;
    fOuterSize(width, height, &outerWidth, &outerHeight);
    // Half the outer size is taken from the middle of the desktop: an outer width of 1032 on a
    // 1920 desktop gives 960 - 516 = 444.
    sdl::fSetWindowed(handle, width, height, zcDESKTOP_WIDTH / 2 - outerWidth / 2,
                      zcDESKTOP_HEIGHT / 2 - outerHeight / 2, (style & WS_CAPTION) != 0,
                      (style & WS_THICKFRAME) != 0);
    // Full screen may have left the cursor clipped to the image, and fUpdateLetterbox returns at
    // once in a window, so the clip is lifted here.
    fRestoreCursorClip();
  }
  fUpdateLetterbox();
}

// The flag is a reference to one of the four members. In full screen the request is dropped, not
// kept for the return to a window.
void ZC_WINDOW::fSetStyleFlag(bool& flag, bool on) {
  if (fullscreen) return;
  flag = on;
  fApplyStyle();
  fSetMode(width, height, fullscreen, useDesktopResolution);
}

void ZC_WINDOW::fSetCaption(bool on) { fSetStyleFlag(captionFlag, on); }
void ZC_WINDOW::fSetSizingBorder(bool on) { fSetStyleFlag(sizingFlag, on); }
void ZC_WINDOW::fSetMinimizeBox(bool on) { fSetStyleFlag(minimizeFlag, on); }
void ZC_WINDOW::fSetMaximizeBox(bool on) { fSetStyleFlag(maximizeFlag, on); }

bool ZC_WINDOW::fImageIsScaled() const {
  return width != zcDESKTOP_WIDTH || height != zcDESKTOP_HEIGHT;
}

// Scale and offset keep their last full-screen values in a window, so users of them must check
// fullscreen first.
void ZC_WINDOW::fUpdateLetterbox() {
  if (!fullscreen) return;
  // Without a desktop size (no display) there is nothing to scale into.
  if (!fImageIsScaled() || width <= 0 || height <= 0 || zcDESKTOP_WIDTH <= 0 ||
      zcDESKTOP_HEIGHT <= 0) {
    letterboxScale = 1.0f;
    letterboxOffset.fZero();
    fRestoreCursorClip();
    return;
  }
  const float scaleX = static_cast<float>(zcDESKTOP_WIDTH) / static_cast<float>(width);
  const float scaleY = static_cast<float>(zcDESKTOP_HEIGHT) / static_cast<float>(height);
  // The smaller scale lets the whole image fit. For 1024 x 768 on 1920 x 1080 the scales are 1.875
  // and 1.40625; the latter gives an image of 1440 x 1080 and an offset of (240, 0).
  letterboxScale = scaleY < scaleX ? scaleY : scaleX;
  letterboxOffset.fSet((static_cast<float>(zcDESKTOP_WIDTH) - letterboxScale * width) / 2.0f,
                       (static_cast<float>(zcDESKTOP_HEIGHT) - letterboxScale * height) / 2.0f);
  const sdl::ZS_SCREEN_RECT image = fImageRect();
  sdl::fClipCursor(handle, &image);
}

// The bars are equal on opposite sides, so the far edges are the desktop size less the offset: 240
// to 1680 across in the example of fUpdateLetterbox.
sdl::ZS_SCREEN_RECT ZC_WINDOW::fImageRect() const {
  return {static_cast<int>(letterboxOffset.x), static_cast<int>(letterboxOffset.y),
          static_cast<int>(zcDESKTOP_WIDTH - letterboxOffset.x),
          static_cast<int>(zcDESKTOP_HEIGHT - letterboxOffset.y)};
}

ZS_POINT ZC_WINDOW::fToClient(const ZS_POINT& screen) const {
  int originX = 0, originY = 0;
  sdl::fGetClientOrigin(handle, originX, originY);
  return {screen.x - originX, screen.y - originY};
}

// Inverse of the letterbox: with offset (240, 0) and scale 1.40625, client (960, 540) becomes
// (512, 384). Points on the bars fall outside the logical screen and are not clamped.
ZS_POINT ZC_WINDOW::fToLogical(const ZS_POINT& client) const {
  return {static_cast<int32_t>((client.x - letterboxOffset.x) / letterboxScale),
          static_cast<int32_t>((client.y - letterboxOffset.y) / letterboxScale)};
}

void ZC_WINDOW::fScreenToClient(const ZS_POINT& screen, ZS_POINT& out) const {
  const ZS_POINT client = fToClient(screen);
  out = fullscreen && useDesktopResolution ? fToLogical(client) : client;
}

ZS_POINT ZC_WINDOW::fScreenToClientPoint(const ZS_POINT& screen) const {
  const ZS_POINT client = fToClient(screen);
  return fullscreen ? fToLogical(client) : client;
}

void ZC_WINDOW::fShowCursor(bool visible) {
  cursorVisible = visible;
  sdl::fShowCursor(visible);
}

int ZC_WINDOW::fMessageBox(const std::string& caption, const std::string& text) {
  return sdl::fShowMessageBox(caption.c_str(), text.c_str(), handle);
}

void ZC_WINDOW::fSetTitle(const std::string& text) { sdl::fSetWindowTitle(handle, text.c_str()); }

void ZC_WINDOW::fHide() { sdl::fHideWindow(handle); }

void ZC_WINDOW::fRestoreCursorClip() { sdl::fClipCursor(handle, nullptr); }

void ZC_WINDOW::fClipCursorToImage() {
  // An image that fills the desktop needs no clip. Otherwise the rectangle comes from the offset
  // fUpdateLetterbox last stored.
  if (!fullscreen || !fImageIsScaled()) return;
  const sdl::ZS_SCREEN_RECT image = fImageRect();
  sdl::fClipCursor(handle, &image);
}

int fPumpMessages(ZC_INPUT* input, ZC_WINDOW* window) {
  sdl::ZS_EVENT event;
  // Slots fire from inside this loop, so their handlers run before the next event is taken.
  while (sdl::fPollEvent(event)) {
    switch (event.kind) {
      case sdl::ZE_EVENT_KIND::KEY_DOWN:
        if (input) input->fOnKeyDown(event.key);
        break;
      case sdl::ZE_EVENT_KIND::KEY_UP:
        if (input) input->fOnKeyUp(event.key);
        break;
      case sdl::ZE_EVENT_KIND::MOUSE_MOVE:
        if (input && window) {
          // Where the cursor is now, not where this event saw it.
          ZS_POINT screen, position;
          sdl::fGetCursorPosition(window->fGetHandle(), screen.x, screen.y);
          window->fScreenToClient(screen, position);
          input->fOnMouseMove(position.x, position.y);
        }
        break;
      case sdl::ZE_EVENT_KIND::ACTIVATE:
        for (int i = 0; i < event.times; ++i) fFire(zcON_ACTIVATE);
        break;
      case sdl::ZE_EVENT_KIND::DEACTIVATE:
        for (int i = 0; i < event.times; ++i) fFire(zcON_DEACTIVATE);
        break;
      case sdl::ZE_EVENT_KIND::EXIT:
        fFire(zcON_EXIT);
        break;
    }
  }
  // Checked once per call after the queue is drained, also when no event was waiting.
  if (fTakeEndSignal()) fFire(zcON_EXIT);
  return 0;
}

ZS_POINT fGetDesktopSize() { return {zcDESKTOP_WIDTH, zcDESKTOP_HEIGHT}; }

void fGetDesktopSizeInto(ZS_POINT& size) { size = fGetDesktopSize(); }

void fGetDesktopSizeXY(int* width, int* height) {
  if (width) *width = zcDESKTOP_WIDTH;
  if (height) *height = zcDESKTOP_HEIGHT;
}

}  // namespace ZAN
