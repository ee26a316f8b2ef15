/*
 * Sends a window the WM_DELETE_WINDOW message over a display connection of its own, which is
 * closed again before returning.
 */
#include "support/close_request.h"

#include <X11/Xlib.h>

namespace ZAN::test {

bool fSendCloseRequest(const std::string& windowId) {
  Display* display = XOpenDisplay(nullptr);
  if (!display) return false;
  // Base 16 accepts the 0x prefix; text that is not a number throws.
  const Window window = std::stoul(windowId, nullptr, 16);
  XEvent request{};
  request.xclient.type = ClientMessage;
  request.xclient.window = window;
  request.xclient.message_type = XInternAtom(display, "WM_PROTOCOLS", False);
  request.xclient.format = 32;
  request.xclient.data.l[0] = static_cast<long>(XInternAtom(display, "WM_DELETE_WINDOW", False));
  request.xclient.data.l[1] = CurrentTime;
  // With an empty event mask, the server delivers the event to the client that created the window.
  const bool sent = XSendEvent(display, window, False, NoEventMask, &request) != 0;
  XCloseDisplay(display);
  return sent;
}

}  // namespace ZAN::test
