#include "game/app/score_service.h"

namespace game {

gScoreService& gScoreService::fGetInstance() {
  static gScoreService service;
  return service;
}

void gScoreService::fReportScore(const std::string& leaderboardId, int64_t value) {
  lastReports[leaderboardId] = value;
}

std::optional<int64_t> gScoreService::fGetLastReport(const std::string& leaderboardId) const {
  const auto found = lastReports.find(leaderboardId);
  if (found == lastReports.end()) return std::nullopt;
  return found->second;
}

}  // namespace game
