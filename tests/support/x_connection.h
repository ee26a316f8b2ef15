#pragma once

#include <xcb/xcb.h>

#include <cstdlib>
#include <memory>
#include <string>

#include "support/wait.h"

namespace ZAN::test {

// The harness's own connection to the X server that DISPLAY names, for
// looking at windows and pixels without a helper program. Replies are
// waited for within the connection's bound; errors come back as replies,
// so a window that goes meanwhile is only a missing answer.
class ZC_X_CONNECTION {
 public:
  explicit ZC_X_CONNECTION(int boundMs);
  ~ZC_X_CONNECTION();
  ZC_X_CONNECTION(const ZC_X_CONNECTION&) = delete;
  ZC_X_CONNECTION& operator=(const ZC_X_CONNECTION&) = delete;

  bool fIsOpen() const { return connection != nullptr; }
  xcb_connection_t* fGet() const { return connection; }
  const xcb_screen_t* fScreen() const { return screen; }

  // The reply to the request with the sequence number (a cookie's
  // `sequence`): null for an error, and once the bound has passed (the
  // test then fails naming the request).
  template <typename ZT_REPLY>
  std::unique_ptr<ZT_REPLY, decltype(&std::free)> fReply(unsigned int sequence, const char* request) {
    return {static_cast<ZT_REPLY*>(fWaitForReply(sequence, request)), &std::free};
  }
  xcb_atom_t fAtom(const char* name);
  // A property's value as bytes; empty when the window has none.
  std::string fProperty(xcb_window_t window, xcb_atom_t property);

 private:
  void* fWaitForReply(unsigned int sequence, const char* request);

  xcb_connection_t* connection = nullptr;
  const xcb_screen_t* screen = nullptr;
  ZC_DEADLINE deadline;
  int boundMs;
};

}  // namespace ZAN::test
