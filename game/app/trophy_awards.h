#pragma once

#include <functional>
#include <string>
#include <vector>

namespace ZAN {
class G_GAMEPLAY;
class ZC_LEADERBOARD_TABLE;
}  // namespace ZAN

namespace game {

class GG_PACK_LIST;
class GG_PLAYER;
class gScoreService;
class gTrophy;
class gTrophyList;

// The window callbacks a trophy pop-up is opened with: pausing the level
// when it begins to open and resuming it once it has closed, or null
// functions when no level is running under it.
struct GG_TROPHY_POPUP_CALLBACKS {
  void* data = nullptr;
  void (*onOpenBegin)(void* data) = nullptr;
  void (*onClosed)(void* data) = nullptr;
};

// What the trophy side reads of the game: its services, the current player
// and the level screen as they are at each call, and the pop-up window.
struct GG_TROPHY_SOURCES {
  gTrophyList& trophies;
  const GG_PACK_LIST& packs;
  const ZAN::ZC_LEADERBOARD_TABLE& leaderboards;
  gScoreService& scores;
  std::function<GG_PLAYER*()> currentPlayer;
  std::function<ZAN::G_GAMEPLAY*()> scene;
  // Opens "Trophy_Get" with the callbacks and shows the trophy in it; false,
  // showing nothing, while it is open or when there is no such pop-up.
  std::function<bool(const gTrophy& trophy, const GG_TROPHY_POPUP_CALLBACKS& callbacks)> openPopup;
  // Mobile platforms count another set of trophies towards the one for all.
  bool mobile = false;
};

// The game's side of the trophies. They are not saved: selecting a player
// opens, silently, exactly those the player's data earns; during play a
// trophy that a check opens is awarded: its bonus is paid, the scores are
// reported and it waits in a queue for its pop-up, one at a time.
class GG_TROPHY_AWARDS {
 public:
  explicit GG_TROPHY_AWARDS(GG_TROPHY_SOURCES sources) : sources(std::move(sources)) {}

  // Resets every trophy and checks them all from the player's progress and
  // statistics; pays nothing and queues nothing. Without a player every
  // trophy stays closed.
  void fRecheckTrophies(const GG_PLAYER* player);
  // Pays the bonus to the current player, queues the trophy and, when it
  // completes the set, awards the trophy for all of them too.
  void fAwardTrophy(gTrophy* trophy);
  // Every pack trophy and the platform's set are opened; coins do not count.
  bool fAreAllTrophiesDone() const;
  // Per frame: counts the delay down, else opens the pop-up for the oldest
  // queued trophy once the previous one has closed.
  void fShowTrophyPopups();
  // The current player's score and total stars to the score service.
  void fReportScores();

  // Holds the pop-ups back, e.g. while a won level's end wave crosses the grid.
  void fSetPopupDelay(float seconds) { popupDelay = seconds; }

 private:
  GG_TROPHY_SOURCES sources;
  std::vector<gTrophy*> queue;  // newest first; trophies of the list
  float popupDelay = 0.0f;
};

}  // namespace game
