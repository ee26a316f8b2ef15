#pragma once

#include <cstdint>
#include <map>
#include <optional>
#include <string>

namespace game {

// Where the game reports its scores. The desktop has no online service: a
// report goes nowhere and only the last value of each board is kept.
class gScoreService {
 public:
  static gScoreService& fGetInstance();

  void fReportScore(const std::string& leaderboardId, int64_t value);
  // The last value reported under the id, if any.
  std::optional<int64_t> fGetLastReport(const std::string& leaderboardId) const;

 private:
  std::map<std::string, int64_t> lastReports;
};

}  // namespace game
