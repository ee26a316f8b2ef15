/*
 * Keeps the latest score reported for each leaderboard in memory, in one shared instance.
 */
#include "game/app/score_service.h"

namespace game {

// The unique_ptr member needs a complete type where it is destroyed, so this empty definition
// precedes the destructor.
struct gScoreService::ZS_PLATFORM {};

gScoreService::gScoreService() = default;

gScoreService::~gScoreService() = default;

gScoreService& gScoreService::fGetInstance() {
  static gScoreService service;
  return service;
}

void gScoreService::fReportScore(const std::string& leaderboardId, int64_t value) {
  // The latest value replaces a higher one too: 900 and then 400 leaves 400.
  lastReports[leaderboardId] = value;
}

std::optional<int64_t> gScoreService::fGetLastReport(const std::string& leaderboardId) const {
  const auto found = lastReports.find(leaderboardId);
  if (found == lastReports.end()) return std::nullopt;
  return found->second;
}

int gScoreService::fStart() {
  if (!started) started = true;
  return 1;
}

}  // namespace game
