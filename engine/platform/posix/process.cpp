/*
 * Answers questions about the engine's own process: its platform, who drives the loop, its exit
 * status, and its forked children, which are looked up under /proc.
 */
#include "engine/platform/posix/process.h"

#include <filesystem>
#include <fstream>
#include <string>

#include "engine/SERVICE/result_codes.h"

namespace ZAN {

int fGetPlatform() { return 0; }

bool fIsHostDrivenLoop() { return false; }

int fProcessExitCode(int result) {
  if (result == RC_MAIN_DONE) return 0;
  if (result >= 0 && result <= 255) return result;
  return 1;
}

std::vector<pid_t> fForkedChildren() {
  namespace fs = std::filesystem;
  std::error_code error;
  const fs::path self = fs::read_symlink("/proc/self/exe", error);
  std::vector<pid_t> forked;
  for (const fs::directory_entry& task : fs::directory_iterator("/proc/self/task", error)) {
    std::ifstream children(task.path() / "children");
    // A forked child still has this program's exe link, while one that went on to exec another
    // program has a different link and is left out.
    for (pid_t child = 0; children >> child;)
      if (fs::read_symlink("/proc/" + std::to_string(child) + "/exe", error) == self) forked.push_back(child);
  }
  return forked;
}

}  // namespace ZAN
