#pragma once

#include <string>

namespace ZAN::posix {

// The user's folder for application data: $XDG_DATA_HOME when it is set and
// absolute, else $HOME/.local/share, else the home folder of the password
// database + "/.local/share"; empty when none of them can be told. The folder
// is not created.
std::string fGetUserDataFolder();

}  // namespace ZAN::posix
