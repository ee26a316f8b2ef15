#pragma once

#include <cstdint>
#include <map>
#include <memory>
#include <optional>
#include <string>

namespace game {

// Where the game reports its scores. The desktop has no online service: a
// report goes nowhere and only the last value of each board is kept, and
// the service's other operations do nothing here.
class gScoreService {
 public:
  gScoreService();
  ~gScoreService();
  gScoreService(const gScoreService&) = delete;
  gScoreService& operator=(const gScoreService&) = delete;

  static gScoreService& fGetInstance();

  void fReportScore(const std::string& leaderboardId, int64_t value);
  // The last value reported under the id, if any.
  std::optional<int64_t> fGetLastReport(const std::string& leaderboardId) const;

  // Marks the service started the first time; 1.
  int fStart();
  void fSetEnabled(bool on) { enabled = on; }
  // What an online service would offer; nothing on the desktop.
  void fAuthenticate() {}
  void fShowLeaderboards() {}
  void fShowLeaderboard(const std::string&) {}
  void fShowAchievements() {}
  void fReportAchievement(const std::string&, float) {}
  void fResetAchievements() {}

 private:
  // The platform's own service object; the desktop never makes one.
  struct ZS_PLATFORM;

  bool enabled = true;
  bool started = false;
  std::unique_ptr<ZS_PLATFORM> platform;
  std::map<std::string, int64_t> lastReports;
};

}  // namespace game
