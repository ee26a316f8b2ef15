#include "engine/platform/posix/shell.h"

#include <spawn.h>
#include <sys/stat.h>
#include <sys/wait.h>

#include <cctype>
#include <cstring>
#include <thread>

extern char** environ;

namespace ZAN {

namespace {

// Addresses ("https://...", "mailto:...") have a scheme; anything else is a
// local path and must exist.
bool fIsAddress(const char* path) {
  const char* colon = std::strchr(path, ':');
  if (!colon || colon == path) return false;
  for (const char* p = path; p != colon; ++p)
    if (!(std::isalnum(static_cast<unsigned char>(*p)) || *p == '+' || *p == '-' || *p == '.')) return false;
  return true;
}

}  // namespace

bool fShellOpen(const char* path) {
  if (!path || !*path) return false;
  struct stat info;
  if (!fIsAddress(path) && stat(path, &info) != 0) return false;
  char program[] = "xdg-open";
  char* arguments[] = {program, const_cast<char*>(path), nullptr};
  pid_t child = 0;
  if (posix_spawnp(&child, program, nullptr, nullptr, arguments, environ) != 0) return false;
  // The opener is not waited for; its exit status is collected off the
  // caller's thread so it leaves no zombie behind.
  std::thread([child] { waitpid(child, nullptr, 0); }).detach();
  return true;
}

bool fShellOpenString(const std::string& path) { return fShellOpen(path.c_str()); }

}  // namespace ZAN
