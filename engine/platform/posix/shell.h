#pragma once

#include <string>

namespace ZAN {

// Hands a local path or an address to the desktop's opener (xdg-open) and
// does not wait for it. The path is passed as one argument, never through a
// shell, so no character in it can change the command. False when the
// opener cannot be started, or for a local path that does not exist.
bool fShellOpen(const char* path);
bool fShellOpenString(const std::string& path);

}  // namespace ZAN
