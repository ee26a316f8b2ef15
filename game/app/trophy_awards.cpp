/*
 * Opens trophies from a player's progress and handles what follows an award: bonus, score report
 * and pop-up. fRecheckTrophies rebuilds the opened flags without any of that, while fAwardTrophy
 * expects a trophy that is already open and does not set its flag. Both end with the trophy for
 * all the others, whose condition is worked out from the flags of the rest. The queue links awards
 * to fShowTrophyPopups and holds plain pointers, so the trophy list must outlive it.
 */
#include "game/app/trophy_awards.h"

#include "engine/objects/gameplay.h"
#include "engine/objects/leaderboard_table.h"
#include "engine/platform/timer.h"
#include "game/app/game_player.h"
#include "game/app/gameplay_stubs.h"
#include "game/app/pack_list.h"
#include "game/app/player_items.h"
#include "game/app/score_service.h"
#include "game/app/trophy_list.h"

namespace game {
namespace {

const char* const kAllTrophy = "tr_all_trophy";

std::string fPackTrophyName(int packNumber) { return "tr_pack_" + std::to_string(packNumber); }

}  // namespace

void GG_TROPHY_AWARDS::fRecheckTrophies(const GG_PLAYER* player) {
  gTrophyList& trophies = sources.trophies;
  // An opened trophy is skipped by its check, so without the reset the previous player's trophies
  // would stay open. It stands before the null test so that having no player closes them too.
  trophies.fResetAll();
  if (!player) return;
  // One event for all checks: each sets only the slot its trophy reads.
  gTrophyEvent event;
  for (int id = 0; id < sources.packs.fGetCount(); ++id) {
    // A profile saved before a pack was added holds no record of it.
    const GG_PACK_PROGRESS* pack = player->fFindPack(id);
    // The 0 also overwrites the ratio of the pack before, which the shared event still holds.
    event.float_value = pack ? pack->fGetSolvedRatio() : 0.0f;
    // Pack ids start at 0 and trophy names at 1: pack 0 belongs to "tr_pack_1".
    trophies.fCheckTrophy(fPackTrophyName(id + 1), event);
  }
  const GG_STATISTICS& statistics = player->fGetStatistics();
  const auto checkUint = [&](const char* name, uint32_t value) {
    event.uint_value = value;
    trophies.fCheckTrophy(name, event);
  };
  checkUint("pc_tr_without_hint", statistics.withoutHintMax);
  checkUint("tr_without_error", statistics.withoutErrorMax);
  checkUint("m_tr_without_error", statistics.withoutErrorMax);
  checkUint("pc_tr_hint_use", statistics.hintUse);
  event.float_value = statistics.minLevelTime;
  trophies.fCheckTrophy("m_tr_time", event);
  event.int_value = player->fGetItemCount(GG_PLAYER_ITEM::HEALTH);
  trophies.fCheckTrophy("m_tr_lifes", event);
  const uint32_t threeStarLevels = static_cast<uint32_t>(player->fCountThreeStarLevels());
  for (const char* name : {"tr_stars_1", "tr_stars_2", "tr_stars_3"}) checkUint(name, threeStarLevels);
  for (const char* name : {"tr_bronze_coin", "tr_silver_coin", "tr_gold_coin"}) checkUint(name, statistics.maxScore);
  // Must stay last, as it reads the flags that the checks above have just set.
  event.bool_value = fAreAllTrophiesDone();
  trophies.fCheckTrophy(kAllTrophy, event);
}

void GG_TROPHY_AWARDS::fAwardTrophy(gTrophy* trophy) {
  if (!trophy) return;
  if (GG_PLAYER* player = sources.currentPlayer()) {
    // Paid before fReportScores, so the reported score includes the bonus. Without a current
    // player nothing is paid, but the trophy is still queued.
    player->fGetStatistics().fAddScore(static_cast<uint32_t>(trophy->fGetBonus()));
    fReportScores();
  }
  // New trophies go in at the front and pop-ups are taken from the back, so they show in the order
  // of their awards.
  queue.insert(queue.begin(), trophy);
  gTrophy* all = sources.trophies.fFindTrophy(kAllTrophy);
  if (!all || all->fIsOpened()) return;
  gTrophyEvent event;
  event.bool_value = fAreAllTrophiesDone();
  // The recursion goes one level deep: fCheck has opened this trophy, so the inner call returns at
  // the fIsOpened test. Its pop-up follows that of the trophy which completed the set.
  if (all->fCheck(event)) fAwardTrophy(all);
}

bool GG_TROPHY_AWARDS::fAreAllTrophiesDone() const {
  const gTrophyList& trophies = sources.trophies;
  for (int number = 1; number <= sources.packs.fGetCount(); ++number) {
    if (!trophies.fIsOpened(fPackTrophyName(number))) return false;
  }
  static const char* const kDesktopSet[] = {"pc_tr_without_hint", "tr_without_error", "pc_tr_hint_use",
                                            "tr_stars_1",         "tr_stars_2",       "tr_stars_3"};
  static const char* const kMobileSet[] = {"m_tr_without_error", "m_tr_lifes", "m_tr_time",
                                           "tr_stars_1",         "tr_stars_2", "tr_stars_3"};
  // Both arrays need the same length. With different lengths the conditional would yield a plain
  // pointer, which a range-based for cannot walk.
  for (const char* name : sources.mobile ? kMobileSet : kDesktopSet) {
    if (!trophies.fIsOpened(name)) return false;
  }
  return true;
}

void GG_TROPHY_AWARDS::fShowTrophyPopups() {
  if (popupDelay > 0.0f) {
    // The frame that uses up the delay still returns. With a delay of 0.02 and frames of 0.016,
    // the first two calls count down and the third can open a pop-up.
    popupDelay -= ZAN::zcFRAME_DELTA;
    return;
  }
  if (queue.empty()) return;
  // Both callbacks are set on every opening, so closing a pop-up never
  // resumes a level that something else has paused since.
  GG_TROPHY_POPUP_CALLBACKS callbacks;
  ZAN::G_GAMEPLAY* scene = sources.scene();
  if (scene && scene->active && !scene->paused) callbacks = {scene, fStubGameplayPause, fStubGameplayResume};
  // A trophy leaves the queue only once its pop-up has opened; otherwise the next frame tries it
  // again.
  if (sources.openPopup(*queue.back(), callbacks)) queue.pop_back();
}

void GG_TROPHY_AWARDS::fReportScores() {
  const GG_PLAYER* player = sources.currentPlayer();
  if (!player) return;
  const uint64_t score = player->fGetStatistics().score;
  sources.scores.fReportScore(sources.leaderboards.fGetId("Score"), static_cast<int64_t>(score));
  sources.scores.fReportScore(sources.leaderboards.fGetId("Stars"), player->fGetTotalStars());
}

}  // namespace game
