#pragma once

#include <string>

// Files that a program makes in a folder, seen the moment they are made
// (inotify), so that a test can act on the program in the middle of what
// it is writing. Every wait is bounded.
namespace ZAN::test {

class ZC_FILE_WATCH {
 public:
  // Watches the folder, which must exist, for files made in it or moved
  // into it from the time of construction.
  explicit ZC_FILE_WATCH(const std::string& folder);
  ~ZC_FILE_WATCH();
  ZC_FILE_WATCH(const ZC_FILE_WATCH&) = delete;
  ZC_FILE_WATCH& operator=(const ZC_FILE_WATCH&) = delete;

  bool fIsWatching() const { return watch >= 0; }
  // Waits until a file of that name is made in the folder; false after the
  // timeout.
  bool fWaitForCreation(const std::string& name, int timeoutMs);

 private:
  int descriptor = -1;
  int watch = -1;
};

}  // namespace ZAN::test
