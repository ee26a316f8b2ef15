/*
 * Applies the rules of a level: what claims pay or cost, when hints are earned and spent, and how
 * the level ends. Claims come in from the grid and lead to fEndLevel, which lets one outcome
 * through. A win starts the end wave, books statistics and trophies, and opens the finish window
 * once the effects are over. A loss spends a heart and asks a question whose answer restarts the
 * level or fades back to the level list.
 */
#include <algorithm>
#include <string>

#include "engine/audio/sound_bank.h"
#include "engine/windows/window_confirm.h"
#include "engine/windows/window_manager.h"
#include "game/app/game.h"
#include "game/app/game_config.h"
#include "game/app/game_player.h"
#include "game/app/game_services.h"
#include "game/app/trophy_list.h"
#include "game/puzzle/gameplay.h"
#include "game/puzzle/window_finish.h"

namespace game {

using namespace ZAN;

namespace {

// Share of the end wave after which queued trophy pop-ups may show.
constexpr float kPopupDelayShare = 0.95f;
constexpr float kWinMusicShare = 0.5f;

void fStubPause(void* scene) { static_cast<GG_GAMEPLAY*>(scene)->fPause(); }
void fStubRestartAnswer(void* scene, bool yes) { static_cast<GG_GAMEPLAY*>(scene)->fOnRestartAnswer(yes); }
void fStubNoHealthAnswer(void* scene, bool yes) { static_cast<GG_GAMEPLAY*>(scene)->fOnNoHealthAnswer(yes); }
void fStubReturnToLevels(void* scene) { static_cast<GG_GAMEPLAY*>(scene)->fReturnToLevels(); }

}  // namespace

// A correct claim on an empty cell ends here: it pays nothing and can't earn a hint.
void GG_GAMEPLAY::fOnCorrectClaim(GG_ELEMENT* cell) {
  if (!cell->fIsFilled()) return;
  result.currencyEarned += tolmenOne;
  ambient.fAddCurrency(tolmenOne);
  if (cell->fIsBonus()) {
    fLaunchBonus(cell);
    result.currencyEarned += tolmenBonus;
  }
  // Thresholds 1/(max+1), 2/(max+1), ... in real division.
  const float ratio = grid.fGetSolvedRatio();
  // With maxHints of 3 the marks are 0.25, 0.5 and 0.75, and the ratio has to pass them, not just
  // reach them. One claim grants at most one hint. While the stock is full hintsEarned stands
  // still, so a mark passed then is honoured at a later correct claim on a filled cell, once a
  // hint has been used.
  const float threshold = static_cast<float>(result.hintsEarned + 1) / static_cast<float>(maxHints + 1);
  if (result.hintsAvailable < maxHints && ratio > threshold) {
    ++result.hintsEarned;
    ++result.hintsAvailable;
    fShowHintCount();
  }
}

void GG_GAMEPLAY::fOnWrongClaim(GG_ELEMENT* cell) {
  // A filled cell pays its base amount even when claimed wrongly, but launches no bonus and earns
  // no hint.
  if (cell->fIsFilled()) {
    result.currencyEarned += tolmenOne;
    ambient.fAddCurrency(tolmenOne);
  }
  ++result.errors;
  ambient.fAddError();
  // The limit itself already loses: with 3 allowed, the third error ends the level.
  if (result.errors >= errorsAllowed) fEndLevel(false);
}

void GG_GAMEPLAY::fCheckWin() {
  if (grid.fGetSolvedRatio() >= 1.0f) fEndLevel(true);
}

void GG_GAMEPLAY::fPlaySound(const std::string& name) { gGame::fPlaySound(name); }

void GG_GAMEPLAY::fEndLevel(bool won) {
  // The first outcome stands. One line can both reach the error limit and solve the grid, and the
  // win check that follows the claims must not turn that loss into a win.
  if (levelOver) return;
  levelOver = 1;
  if (won) {
    fOnLevelWon();
  } else {
    fOnLevelLost();
  }
}

void GG_GAMEPLAY::fUseHint() {
  GG_ELEMENT* target = grid.fPickHintCell();
  // With no cell to reveal, nothing is locked and no hint is spent.
  if (target == nullptr) return;
  inputLocked = 1;
  fStartHintFlight(target);
  // The counter is unsigned, so taking one from 0 would wrap round to a huge stock.
  if (result.hintsAvailable != 0) {
    --result.hintsAvailable;
    ++result.hintsUsed;
  }
  fShowHintCount();
}

void GG_GAMEPLAY::fOnHintArrived(GG_ELEMENT* cell) {
  // Unlocked before the line is applied, because that line may win or lose the level, which locks
  // input again. Unlocking afterwards would undo that lock.
  inputLocked = 0;
  fEndHintFlight();
  // The hint is a line of one cell in mode 1, so it passes through the same claim rules and win
  // check as a player's own line.
  grid.fApplyLine(cell->fGetRow(), cell->fGetCol(), cell->fGetRow(), cell->fGetCol(), 1);
  if (player == nullptr) return;
  GG_STATISTICS& statistics = player->fGetStatistics();
  ++statistics.hintUse;
  gTrophyEvent event;
  event.uint_value = statistics.hintUse;
  fCheckTrophy("pc_tr_hint_use", event);
}

void GG_GAMEPLAY::fOnEvent(const std::string& name, const std::string& parameter) {
  if (!active || name != "buy" || player == nullptr) return;
  if (parameter == "refill_hint") {
    // Negative counts are raised to 0 first, since the cast would make them enormous. Hints are
    // added to the stock, while the errors item below replaces the limit.
    result.hintsAvailable += static_cast<uint32_t>(std::max(0, player->fGetItemCount("start_hint")));
    fShowHintCount();
  } else if (parameter == "errors") {
    fSetErrorsAllowed(player->fGetItemCount("errors"));
  }
}

bool GG_GAMEPLAY::fCanRefillHints() const {
  return player != nullptr && result.hintsAvailable == 0 && player->fGetItemCount("start_hint") > 0;
}

void GG_GAMEPLAY::fCheckTrophy(const std::string& name, gTrophyEvent event) {
  gTrophyList* trophies = fGetTrophyList();
  gGame* theGame = fGetGGame();
  // The game's events carry no name: conditions with one never apply.
  if (trophies == nullptr || theGame == nullptr) return;
  if (trophies->fCheckTrophy(name, event)) theGame->fAwardTrophy(trophies->fFindTrophy(name));
}

void GG_GAMEPLAY::fOnLevelWon() {
  inputLocked = 1;
  gGame* theGame = fGetGGame();
  const float duration = grid.fStartEndWave(endSpeed, *effectsDoneCallback);
  // Pop-ups wait for most of the wave: one of 2 seconds holds them back for 1.9.
  if (theGame != nullptr) theGame->fSetTrophyPopupDelay(duration * kPopupDelayShare);
  if (ZC_SOUND_BANK* sounds = fGetSoundBank(); sounds != nullptr && player != nullptr) {
    sounds->fSetGroupVolume("music", player->fGetMusicVolume() * kWinMusicShare);
    musicLowered = 1;
    // The music comes back when the winning sound has run its length; fRestoreMusic is the
    // callback's counterpart to the lowering above.
    fAddTimer(static_cast<float>(sounds->fGetDuration("sounds", "levelwin")), restoreMusicCallback.get());
  }
  gGame::fPlaySound("levelwin");
  // The wave and the sound need no profile, but everything below writes to the player's records.
  if (player == nullptr || packProgress == nullptr || levelProgress == nullptr) return;

  GG_STATISTICS& statistics = player->fGetStatistics();
  if (result.hintsUsed == 0) {
    ++statistics.withoutHint;
    // The running streak and its record are kept apart: after five wins without a hint, a win with
    // one sets the streak to 0 and leaves the record at 5. Trophies are checked against the
    // record.
    statistics.withoutHintMax = std::max(statistics.withoutHintMax, statistics.withoutHint);
  } else {
    statistics.withoutHint = 0;
  }
  if (result.errors == 0) {
    ++statistics.withoutError;
    statistics.withoutErrorMax = std::max(statistics.withoutErrorMax, statistics.withoutError);
  } else {
    statistics.withoutError = 0;
  }
  statistics.badLevel = 0;
  // A negative total counts as 0, as it would wrap in the unsigned cast.
  statistics.fAddScore(static_cast<uint32_t>(std::max(0, result.currencyEarned)));
  // 0 stands for no winning time yet, as with the best time.
  if (statistics.minLevelTime == 0.0f || result.elapsed < statistics.minLevelTime) {
    statistics.minLevelTime = result.elapsed;
  }
  levelProgress->fRaiseStars(fStarsFor(result.errors));
  levelProgress->fUpdateBestTime(result.elapsed);
  if (theGame != nullptr) {
    // Follows the update of stars and best time, so the unlocking rules are given this win's
    // progress.
    player->fUnlockAfterWin(*packProgress, *levelProgress, fGetEditionConfig().pack_logic_stars, theGame->fGetPacks());
  }

  gTrophyEvent event;
  event.float_value = packProgress->fGetSolvedRatio();
  // Pack ids count from 0 and trophy names from 1, so pack 0 checks tr_pack_1.
  fCheckTrophy("tr_pack_" + std::to_string(packProgress->fGetId() + 1), event);
  auto* finish = dynamic_cast<GG_WINDOW_FINISH*>(fGetWindowManager()->fFindWindow(FINISH_WINDOW));
  if (finish != nullptr) finish->fSetCallback(WCB_OPENED, this, &fStubPause);
  const auto check = [this](const char* name, uint32_t value) {
    gTrophyEvent counted;
    counted.uint_value = value;
    fCheckTrophy(name, counted);
  };
  check("pc_tr_without_hint", statistics.withoutHintMax);
  check("tr_without_error", statistics.withoutErrorMax);
  check("m_tr_without_error", statistics.withoutErrorMax);
  gTrophyEvent timed;
  timed.float_value = statistics.minLevelTime;
  fCheckTrophy("m_tr_time", timed);
  const uint32_t threeStars = static_cast<uint32_t>(player->fCountThreeStarLevels());
  for (const char* name : {"tr_stars_1", "tr_stars_2", "tr_stars_3"}) check(name, threeStars);
  for (const char* name : {"tr_bronze_coin", "tr_silver_coin", "tr_gold_coin"}) check(name, statistics.maxScore);
  // Filled once the trophies of this win are paid, so its balance holds them.
  if (finish != nullptr) finish->fFill(result);
  if (theGame != nullptr) {
    // Reporting and saving come last, when the statistics, unlocks and trophies of this win are
    // all in place.
    theGame->fReportScores();
    theGame->fSavePlayers();
  }
}

// Opens the finish window only when no flight is left. A coin still in the air makes it set a
// timer and test again, so the window doesn't cover the coin.
void GG_GAMEPLAY::fOnLevelEffectsDone() {
  if (effects.effects.empty()) {
    fGetWindowManager()->fOpenWindow(FINISH_WINDOW, false);
  } else {
    fAddTimer(kEffectsRetestSeconds, effectsDoneCallback.get());
  }
}

void GG_GAMEPLAY::fRestoreMusic() {
  musicLowered = 0;
  if (player != nullptr && fGetSoundBank() != nullptr) {
    // The volume is read again from the player, so a change made while the music was low is
    // respected.
    fGetSoundBank()->fSetGroupVolume("music", player->fGetMusicVolume());
  }
}

void GG_GAMEPLAY::fOnLevelLost() {
  gGame::fPlaySound("levelloose");
  if (player == nullptr) return;
  GG_STATISTICS& statistics = player->fGetStatistics();
  ++statistics.badLevel;
  statistics.badLevelMax = std::max(statistics.badLevelMax, statistics.badLevel);
  statistics.withoutError = 0;
  statistics.withoutHint = 0;
  // The heart is spent before the count is read: losing with one heart left leads to the no-health
  // window, not to an offer to restart.
  if (gGame* theGame = fGetGGame()) theGame->fSpendHeart();
  if (player->fGetHearts().fGetCount() > 0) {
    fOpenConfirmation(RESTART_WINDOW, &fStubRestartAnswer);
  } else {
    fOpenConfirmation(NO_HEALTH_WINDOW, &fStubNoHealthAnswer);
  }
}

void GG_GAMEPLAY::fOpenConfirmation(const char* name, void (*answer)(void* data, bool yes)) {
  G_WINDOW_MANAGER* windows = fGetWindowManager();
  auto* confirm = windows ? dynamic_cast<G_WINDOW_CONFIRM*>(windows->fFindWindow(name)) : nullptr;
  if (confirm == nullptr) return;
  // Answer, pause and delay are set before the window opens. Input is locked only once the window
  // is known to exist, since a lock without a question would leave the player stuck.
  confirm->fSetAnswerCallback(this, answer);
  confirm->fSetCallback(WCB_OPENED, this, &fStubPause);
  confirm->fSetDelay(true, ambient.fGetTimeToShow());
  inputLocked = 1;
  windows->fOpenWindow(name, false);
}

void GG_GAMEPLAY::fOnRestartAnswer(bool yes) { fLeaveLevel(yes); }

void GG_GAMEPLAY::fOnNoHealthAnswer(bool) { fLeaveLevel(false); }

void GG_GAMEPLAY::fLeaveLevel(bool restart) {
  gGame* theGame = fGetGGame();
  if (theGame == nullptr) return;
  if (restart) {
    theGame->fRestartLevel();
    return;
  }
  // The level stays loaded while the fade runs; fReturnToLevels does the unloading as the fade's
  // callback.
  gGame::fStartFade(this, &fStubReturnToLevels);
}

void GG_GAMEPLAY::fReturnToLevels() {
  gGame* theGame = fGetGGame();
  // Copied while the level is still loaded, because result belongs to it and the id is needed
  // after the unload.
  const int32_t packId = result.packId;
  theGame->fUnloadLevel();
  theGame->fReleaseLevelGraphics();
  theGame->fOpenLevels(packId, true);
  gGame::fEndFade();
}

}  // namespace game
