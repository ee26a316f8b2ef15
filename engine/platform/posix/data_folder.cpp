/*
 * Works out the data folder from the environment, accepting absolute paths only, and asks the
 * password database when HOME gives none.
 */
#include "engine/platform/posix/data_folder.h"

#include <pwd.h>
#include <unistd.h>

#include <cstdlib>
#include <vector>

namespace ZAN::posix {

namespace {
bool fIsAbsolute(const char* path) { return path && path[0] == '/'; }

std::string fHomeFromPasswordDatabase() {
  long size = sysconf(_SC_GETPW_R_SIZE_MAX);
  // sysconf gives -1 when there is no fixed limit.
  std::vector<char> buffer(size > 0 ? static_cast<size_t>(size) : 16384);
  passwd record;
  passwd* found = nullptr;
  if (getpwuid_r(getuid(), &record, buffer.data(), buffer.size(), &found) != 0 || !found) return {};
  // pw_dir points into the local buffer, so it is copied before returning.
  return fIsAbsolute(found->pw_dir) ? std::string(found->pw_dir) : std::string();
}
}  // namespace

std::string fGetUserDataFolder() {
  const char* dataHome = std::getenv("XDG_DATA_HOME");
  if (fIsAbsolute(dataHome)) return dataHome;
  const char* home = std::getenv("HOME");
  std::string base = fIsAbsolute(home) ? std::string(home) : fHomeFromPasswordDatabase();
  if (base.empty()) return {};
  // "/home/a/" gives "/home/a/.local/share", and "/" gives "/.local/share".
  if (base.back() == '/') base.pop_back();
  return base + "/.local/share";
}

}  // namespace ZAN::posix
