#pragma once

#include <string>

namespace ZAN::test {

// Asks the window (an X id such as "0x200006") to close, as a window
// manager's close button does. True when the request was sent.
bool fSendCloseRequest(const std::string& windowId);

}  // namespace ZAN::test
