/*
 * Wraps an xcb connection so that no reply is waited for without end. One deadline, started in the
 * constructor, covers all requests made through the object, not each one by itself. Atom and
 * property lookups send a request and pass its sequence number to the shared wait, and give an
 * empty result when no reply comes.
 */
#include "support/x_connection.h"

#include <gtest/gtest.h>
#include <poll.h>
#include <xcb/xcbext.h>

#include <cstring>

namespace ZAN::test {

ZC_X_CONNECTION::ZC_X_CONNECTION(int bound) : deadline(bound), boundMs(bound) {
  int screenNumber = 0;
  connection = xcb_connect(nullptr, &screenNumber);
  // xcb_connect returns an object even when it fails, and that too must be disconnected; null then
  // marks the connection as not open.
  if (xcb_connection_has_error(connection)) {
    xcb_disconnect(connection);
    connection = nullptr;
    return;
  }
  xcb_screen_iterator_t screens = xcb_setup_roots_iterator(xcb_get_setup(connection));
  for (int i = 0; i < screenNumber && screens.rem; ++i) xcb_screen_next(&screens);
  screen = screens.data;
}

ZC_X_CONNECTION::~ZC_X_CONNECTION() {
  if (connection) xcb_disconnect(connection);
}

void* ZC_X_CONNECTION::fWaitForReply(unsigned int sequence, const char* request) {
  if (!connection) return nullptr;
  xcb_flush(connection);
  while (true) {
    void* reply = nullptr;
    xcb_generic_error_t* error = nullptr;
    // True for an error as well, with `reply` left null, so a failed request ends the wait at
    // once.
    if (xcb_poll_for_reply(connection, sequence, &reply, &error)) {
      std::free(error);
      return reply;
    }
    if (xcb_connection_has_error(connection)) return nullptr;
    if (deadline.fPassed()) break;
    pollfd wait{xcb_get_file_descriptor(connection), POLLIN, 0};
    // Sleeps until the socket has data, 10 ms at most, before asking xcb again.
    poll(&wait, 1, std::min(deadline.fLeftMs(), 10));
  }
  ADD_FAILURE() << "the X server gave no answer to " << request << " within " << boundMs << " ms";
  // After a timeout the connection is given up, so later lookups return at once instead of failing
  // the test again.
  xcb_disconnect(connection);
  connection = nullptr;
  return nullptr;
}

xcb_atom_t ZC_X_CONNECTION::fAtom(const char* name) {
  if (!connection) return XCB_ATOM_NONE;
  const auto cookie = xcb_intern_atom(connection, 0, static_cast<uint16_t>(std::strlen(name)), name);
  const auto reply = fReply<xcb_intern_atom_reply_t>(cookie.sequence, name);
  return reply ? reply->atom : xcb_atom_t{XCB_ATOM_NONE};
}

std::string ZC_X_CONNECTION::fProperty(xcb_window_t window, xcb_atom_t property) {
  if (!connection || property == XCB_ATOM_NONE) return {};
  // The length counts units of four bytes: 1 << 16 reads up to 262144 bytes, and a longer value is
  // cut there.
  const auto cookie = xcb_get_property(connection, 0, window, property, XCB_GET_PROPERTY_TYPE_ANY, 0, 1 << 16);
  const auto reply = fReply<xcb_get_property_reply_t>(cookie.sequence, "a window's property");
  if (!reply) return {};
  const int bytes = xcb_get_property_value_length(reply.get());
  // Built with the length, as a value such as a binary process id may hold zero bytes.
  return std::string(static_cast<const char*>(xcb_get_property_value(reply.get())), bytes);
}

}  // namespace ZAN::test
