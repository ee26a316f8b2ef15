#pragma once

#include <string>

namespace ZAN {

// The engine's last-error text; nothing in the engine reads it back.
std::string fGetLastError();

// Replaces the whole text, then fires zcON_ERROR.
void fSetLastError(const char* message);

}  // namespace ZAN
