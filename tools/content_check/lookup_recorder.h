#pragma once

#include <set>
#include <string>
#include <utility>
#include <vector>

#include "engine/resources/lookup_log.h"

namespace tools {

class Report;
class Tree;

// Listens to the engine's lookup seams while the game runs: every miss on
// any thread, and every entry that was read.
class LookupRecorder {
 public:
  LookupRecorder();   // installs both recorders
  ~LookupRecorder();  // takes them out
  LookupRecorder(const LookupRecorder&) = delete;
  LookupRecorder& operator=(const LookupRecorder&) = delete;

  // Reads made from now on (the checker's own) are not noted.
  void stopNotingReads();
  std::vector<ZAN::ZS_MISS> misses() const;
  std::set<std::pair<std::string, std::string>> reads() const;
};

// One fault line per distinct miss but a key's (the string rules check
// those in every language), named by its asker, else by the files of the
// tree that name what was missed.
void reportMisses(const std::vector<ZAN::ZS_MISS>& misses, const Tree& tree, Report& report);

}  // namespace tools
