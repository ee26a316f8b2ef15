// gGame's services for the level screen: starting, restarting and leaving a
// level, hearts, and the trophy side that a won level checks.
#include "engine/audio/sound_bank.h"
#include "engine/objects/gameplay.h"
#include "engine/objects/leaderboard_table.h"
#include "engine/windows/window_manager.h"
#include "game/app/game.h"
#include "game/app/game_config.h"
#include "game/app/game_services.h"
#include "game/app/pack_info.h"
#include "game/app/pack_progress.h"
#include "game/app/player_list.h"
#include "game/app/score_service.h"
#include "game/app/trophy_list.h"
#include "game/puzzle/gameplay.h"
#include "game/screens/window_trophy_get.h"

namespace game {

void gGame::fLoadLevelGraphics() {
  if (scene) scene->fLoadGraphics();
}

// The blocks are cleared before fStartTutorial, so blocks that a tutorial sets as it starts are
// kept. The other order would wipe them.
void gGame::fRestartLevel() {
  if (!scene) return;
  scene->fRestart();
  // A block left by the tutorial or by the level's last run would outlive
  // the restart: the hint button, say, blocked while earned hints show.
  fSetTutorialBlocks(false, false, false, false, false);
  fStartTutorial();
}

void gGame::fSetTutorialBlocks(bool cells, bool hint, bool tool, bool store, bool reset) {
  // The scene is held as the base type. With no scene, or one that is not a GG_GAMEPLAY, the cast
  // gives null and nothing is blocked or freed.
  auto* level = dynamic_cast<GG_GAMEPLAY*>(scene);
  if (!level) return;
  level->fGetGrid().fSetCellsBlocked(cells);
  level->fGetControls().fSetBlocked(hint, tool, store, reset);
}

void gGame::fStartTutorial() {
  if (!scene) return;
  // With no current player, or one who has passed the tutorial, a tutorial left from an earlier
  // level is stopped, not just left unstarted.
  const GG_PLAYER* player = fGetPlayerList()->fGetCurrentPlayer();
  if (!player || player->fHasPassedTutorial()) {
    tutorial.fStop();
    return;
  }
  auto* level = dynamic_cast<GG_GAMEPLAY*>(scene);
  // The level id is read from the result when a level is loaded. Otherwise -1 goes to the tutorial
  // as "no level".
  const bool loaded = level && !level->fGetLevelName().empty();
  if (!tutorial.fStart(loaded ? level->fGetResult().levelId : -1)) return;
  tutorial.fLoadGraphics();
  if (level) level->fAddControlListener(&tutorial);
}

void gGame::fSpendHeart() {
  if (!fGetEditionConfig().heart) return;
  GG_PLAYER* player = fGetPlayerList()->fGetCurrentPlayer();
  // The players are saved when fSpend reports that a heart was taken, so a call that takes none
  // writes nothing.
  if (player && player->fGetHearts().fSpend()) fSavePlayers();
}

// Clears currentLevel first, so a missing scene, pack or level record returns false with no level
// selected.
bool gGame::fStartLevel(int32_t levelId, int32_t packId) {
  currentLevel = nullptr;
  if (!scene) return false;
  fSelectPack(packId);
  if (!currentPack) return false;
  // The level is looked up in templatePlayer, not in the current player's record, so its file is
  // found even when there is no current player.
  const GG_PACK_PROGRESS* record = templatePlayer.fFindPack(packId);
  currentLevel = record ? record->fFindLevel(levelId) : nullptr;
  if (!currentLevel) return false;
  if (!scene->fLoadLevel(currentPack->fGetPath() + " " + currentLevel->fGetFile())) return false;
  fLoadLevelGraphics();
  fSetTutorialBlocks(false, false, false, false, false);
  // Must follow fLoadLevel, because fStartTutorial takes the level id from the level that the
  // scene holds.
  fStartTutorial();
  fPlaySound("levelshow");
  return true;
}

GG_TROPHY_AWARDS* gGame::fGetTrophyAwards() {
  // Made on first use and kept. While the trophy list or the leaderboard table does not exist yet,
  // null is returned and the next call tries again.
  if (!trophyAwards && fGetTrophyList() && fGetLeaderboardTable()) {
    trophyAwards = std::make_unique<GG_TROPHY_AWARDS>(GG_TROPHY_SOURCES{
        *fGetTrophyList(), packs, *fGetLeaderboardTable(), gScoreService::fGetInstance(),
        [] { return fGetPlayerList()->fGetCurrentPlayer(); }, [this] { return scene; },
        [](const gTrophy& trophy, const GG_TROPHY_POPUP_CALLBACKS& callbacks) {
          return GG_WINDOW_TROPHY_GET::fShow(*fGetWindowManager(), *fGetStringTable(), trophy, callbacks);
        },
        fIsMobilePlatform()});
  }
  return trophyAwards.get();
}

// Does nothing while fGetTrophyAwards has no object to give; the four methods below follow the
// same rule.
void gGame::fRecheckTrophies(const GG_PLAYER* player) {
  if (GG_TROPHY_AWARDS* awards = fGetTrophyAwards()) awards->fRecheckTrophies(player);
}

void gGame::fAwardTrophy(gTrophy* trophy) {
  if (GG_TROPHY_AWARDS* awards = fGetTrophyAwards()) awards->fAwardTrophy(trophy);
}

void gGame::fShowTrophyPopups() {
  if (GG_TROPHY_AWARDS* awards = fGetTrophyAwards()) awards->fShowTrophyPopups();
}

void gGame::fReportScores() {
  if (GG_TROPHY_AWARDS* awards = fGetTrophyAwards()) awards->fReportScores();
}

void gGame::fSetTrophyPopupDelay(float seconds) {
  if (GG_TROPHY_AWARDS* awards = fGetTrophyAwards()) awards->fSetPopupDelay(seconds);
}

}  // namespace game
