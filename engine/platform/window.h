#pragma once

#include <cstdint>
#include <string>

#include "engine/math/vector.h"

struct SDL_Window;

namespace ZAN {

namespace sdl {
struct ZS_SCREEN_RECT;
}

class ZC_INPUT;

// Style bits of the window. They describe the window the way the engine
// thinks of it; only the caption (a border) and the sizing border have an
// effect on the desktop.
inline constexpr uint32_t WS_VISIBLE = 1u << 0;
inline constexpr uint32_t WS_CAPTION = 1u << 1;
inline constexpr uint32_t WS_SYSMENU = 1u << 2;
inline constexpr uint32_t WS_THICKFRAME = 1u << 3;
inline constexpr uint32_t WS_MINIMIZEBOX = 1u << 4;
inline constexpr uint32_t WS_MAXIMIZEBOX = 1u << 5;
inline constexpr uint32_t WS_POPUP = 1u << 6;
inline constexpr uint32_t WS_OVERLAPPEDWINDOW =
    WS_CAPTION | WS_SYSMENU | WS_THICKFRAME | WS_MINIMIZEBOX | WS_MAXIMIZEBOX;
inline constexpr uint32_t WS_EX_TOPMOST = 1u << 0;

// The desktop size, recorded once when the window object is made; every
// later use of the desktop size means these two values.
extern int zcDESKTOP_WIDTH;
extern int zcDESKTOP_HEIGHT;

// The engine's one top-level window: windowed (centred on the desktop, the
// client area width x height) or full screen. In full screen with the
// desktop's resolution the logical screen of width x height is scaled into
// the desktop with its aspect kept, bars beside it, and the mouse is mapped
// back to logical pixels. Main thread only.
class ZC_WINDOW {
 public:
  SDL_Window* handle = nullptr;  // null until fCreate made the window
  int width = 1024;   // client width in a window; logical width in full screen
  int height = 768;
  bool fullscreen = false;
  uint32_t style = 0;
  uint32_t exStyle = 0;
  bool captionFlag = true;
  bool sizingFlag = false;
  bool minimizeFlag = true;
  bool maximizeFlag = false;
  bool cursorVisible = false;  // the last value given to fShowCursor
  float letterboxScale = 1.0f;
  ZS_VECTOR2 letterboxOffset;  // desktop position of the scaled image's top-left corner
  bool useDesktopResolution = false;

  // Starts the window system's video and records the desktop size.
  ZC_WINDOW();
  // Closes the window (the renderer has let go of it by then).
  ~ZC_WINDOW();
  ZC_WINDOW(const ZC_WINDOW&) = delete;
  ZC_WINDOW& operator=(const ZC_WINDOW&) = delete;

  // Makes the window with the title (UTF-8), applies the current mode and
  // shows it. RC_OK; RC_FAIL when no window can be made, after telling the
  // user in a message box (or on standard error when none can be shown).
  int fCreate(std::string title);
  // What the renderer makes its context on; null without a window.
  SDL_Window* fGetHandle() const { return handle; }

  void fSetMode(int width, int height, bool fullscreen, bool useDesktopResolution);
  // In a window: the style from the four flags, which the next fSetMode puts
  // into effect. Nothing in full screen.
  void fApplyStyle();
  // The window's outer size for a client area of width x height.
  void fOuterSize(int width, int height, int* outWidth, int* outHeight) const;
  // In a window each stores its flag and re-applies style and mode; in full
  // screen they do nothing.
  void fSetCaption(bool on);
  void fSetSizingBorder(bool on);
  void fSetMinimizeBox(bool on);
  void fSetMaximizeBox(bool on);
  // Full screen only: the scale and offset of the image and the cursor clip.
  void fUpdateLetterbox();

  // A desktop point in client coordinates, and in full screen with the
  // desktop's resolution mapped back to logical pixels (truncated toward 0).
  void fScreenToClient(const ZS_POINT& screen, ZS_POINT& out) const;
  // The same, mapped back whenever the window is in full screen.
  ZS_POINT fScreenToClientPoint(const ZS_POINT& screen) const;

  void fShowCursor(bool visible);
  bool fIsCursorShown() const { return cursorVisible; }
  // A modal OK box owned by the window; 1 once dismissed, 0 when it cannot
  // be shown (then caption and text go to standard error).
  int fMessageBox(const std::string& caption, const std::string& text);
  void fSetTitle(const std::string& text);
  void fHide();
  // Lets the cursor go anywhere, as when the window was made.
  void fRestoreCursorClip();
  // Full screen with a scaled image: keeps the cursor on the image.
  void fClipCursorToImage();

  // The style of a window (not full screen) with the given flags.
  static uint32_t fStyleForFlags(bool caption, bool sizing, bool minimize, bool maximize);

 private:
  bool videoStarted = false;

  void fSetStyleFlag(bool& flag, bool on);
  bool fImageIsScaled() const;
  sdl::ZS_SCREEN_RECT fImageRect() const;
  ZS_POINT fToClient(const ZS_POINT& screen) const;
  ZS_POINT fToLogical(const ZS_POINT& client) const;
};

// Takes every waiting window-system event: key and button presses and
// releases and mouse moves go to the input state (which fires the key and
// mouse-move slots), focus changes fire zcON_ACTIVATE / zcON_DEACTIVATE
// (twice for a change of the focus, once for a minimised window), close
// requests and the end signals fire zcON_EXIT. Returns 0 when the queue is
// empty.
int fPumpMessages(ZC_INPUT* input, ZC_WINDOW* window);

ZS_POINT fGetDesktopSize();
void fGetDesktopSizeInto(ZS_POINT& size);
void fGetDesktopSizeXY(int* width, int* height);

}  // namespace ZAN
