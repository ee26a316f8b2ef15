/*
 * Finds the benchmarks' folder under the system's temporary directory and runs outside programs to
 * their end.
 */
#include "bench/support/fixtures.h"

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace ZAN::bench {

std::filesystem::path fFixtureFolder() {
  const std::filesystem::path folder = std::filesystem::temp_directory_path() / "nonogram-bench";
  std::filesystem::create_directories(folder);
  return folder;
}

bool fRunProgram(const std::vector<std::string>& arguments) {
  std::vector<char*> argv;
  // argv only points into the caller's strings, which must stay alive until the spawn.
  for (const std::string& argument : arguments) argv.push_back(const_cast<char*>(argument.c_str()));
  argv.push_back(nullptr);
  posix_spawn_file_actions_t actions;
  posix_spawn_file_actions_init(&actions);
  posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
  pid_t child = 0;
  const int spawned = posix_spawnp(&child, argv[0], &actions, nullptr, argv.data(), environ);
  posix_spawn_file_actions_destroy(&actions);
  int status = 0;
  // waitpid blocks until the child ends, so a caller's timing covers its whole run; death by a
  // signal counts as failure.
  return spawned == 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

}  // namespace ZAN::bench
