#pragma once

#include <map>
#include <string>

namespace ZAN {

// The game's score names and the identifiers an online score service knows
// them by, read from the leaderboard file the edition names.
class ZC_LEADERBOARD_TABLE {
 public:
  // Reads every child of the document's root that has both "name" and
  // "leaderboard_id"; the first entry of a name wins. False when the
  // repository has no such document.
  bool fLoad(const char* name);

  // The identifier, or an empty string for a name that is not registered.
  std::string fGetId(const char* name) const;

 private:
  std::map<std::string, std::string> ids;
};

}  // namespace ZAN
