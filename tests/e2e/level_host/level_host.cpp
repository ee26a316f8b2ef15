// The real game with one change: once loading has ended it leaves the title
// and starts a level for a fresh profile, so that a test can play it with
// real input from the first frame.
//
// It reports on standard output, one line per event, for the tests to read:
//   level <id> <started 1|0> <grid x> <grid y> <cell w> <cell h> <columns> <rows>
//   bonus <row> <col>        one line per bonus cell, after the level line
//   opened <n>               filled cells opened so far, when it changes
//   errors <n>               errors so far, when it changes
//   over                     the level has been won or lost
//   window <name> <n>        a window has finished opening for the n-th
//                            time (it pauses the level then); for "GP_Finish"
//                            and the confirmations the saved file is read
//                            back at once:
//   saved <stars> <next level unlocked 1|0> <hearts>
//   restart                  the level began again on a fresh grid
//   tutorial <step> <active 1|0>   the tutorial's step, when it changes
//   passed <1|0>             the saved profile's tutorial flag, read back
//                            when the tutorial ends
//   settled                  the loading screen and its fade have gone
//   held <point>             the clock stands still at an effect's point
//                            (below), its frame on the screen
//
// NONOGRAM_E2E_LEVEL is the level id in pack NONOGRAM_E2E_PACK (else 0),
// NONOGRAM_E2E_HEARTS the hearts the profile keeps; a fresh profile is past
// the tutorial unless NONOGRAM_E2E_TUTORIAL is 1 and has won the first
// coins' trophy, a saved one ("tester") stays as it was saved.
//
// With NONOGRAM_E2E_HOLD set to a folder the host holds the game's clock
// still at three points of the level's effects, in turn: "coin" (a bonus
// coin crosses the band above the clues), "amount" (the amount it brought
// has just replaced it) and "hint" (the hint star is between the bulb and
// the grid). The frame stays on the screen however slow the machine is,
// until a file "go <point>" appears in the folder; then the clock runs on.
#include <unistd.h>

#include <algorithm>
#include <cstdio>
#include <iterator>
#include <cstdlib>
#include <string>

#include "engine/SERVICE/callback.h"
#include "engine/SERVICE/main_entry.h"
#include "engine/SERVICE/result_codes.h"
#include "engine/platform/timer.h"
#include "engine/windows/window_manager.h"
#include "game/app/game.h"
#include "game/app/game_config.h"
#include "game/app/game_main.h"
#include "game/app/game_player.h"
#include "game/app/level_progress.h"
#include "game/app/game_services.h"
#include "game/app/player_list.h"
#include "game/puzzle/effect_bonus.h"
#include "game/puzzle/gameplay.h"

namespace {

using namespace game;

const char* const kWatchedWindows[] = {"GP_Finish", "Confirm_Restart_Finish", "Confirm_Restart_NoHealth",
                                       "Confirm_Skip_Tutorial"};
constexpr int kWatchedCount = 4;

struct ZS_WATCH {
  bool started = false;
  size_t opened = 0;
  int32_t errors = 0;
  bool over = false;
  bool shown[kWatchedCount] = {};
  int openings[kWatchedCount] = {};
  int32_t tutorialStep = -1;
  bool tutorialActive = false;
} gWatch;

int fEnvironmentNumber(const char* name, int fallback) {
  const char* text = std::getenv(name);
  return text != nullptr ? std::atoi(text) : fallback;
}

void fStartLevel() {
  ZAN::G_WINDOW_MANAGER& windows = *fGetWindowManager();
  for (const char* name : {"Title", "Title_Top"}) windows.fCloseWindow(name, true);
  gGame& theGame = *fGetGGame();
  // A second run in the same folder plays on with the saved profile.
  GG_PLAYER* player = theGame.fCreatePlayer(L"tester");
  if (player != nullptr) {
    player->fSetPassedTutorial(fEnvironmentNumber("NONOGRAM_E2E_TUTORIAL", 0) != 1);
    // A fresh profile has held coins before: the first coins' trophy is won
    // already (choosing the player rechecks the trophies) and pops up over
    // no level's end.
    player->fGetStatistics().maxScore = 1;
  } else {
    player = fGetPlayerList()->fFindPlayer(L"tester");
  }
  theGame.fSelectPlayer(player);
  const int hearts = fEnvironmentNumber("NONOGRAM_E2E_HEARTS", player->fGetHearts().fGetCount());
  while (player->fGetHearts().fGetCount() > hearts && player->fGetHearts().fSpend()) {
  }
  theGame.fSavePlayers();
  const int levelId = fEnvironmentNumber("NONOGRAM_E2E_LEVEL", 0);
  const bool started = theGame.fStartLevel(levelId, fEnvironmentNumber("NONOGRAM_E2E_PACK", 0));
  const GG_LEVEL_LAYOUT& layout = gLevelScreen->fGetLayout();
  std::printf("level %d %d %d %d %d %d %d %d\n", levelId, started ? 1 : 0, static_cast<int>(layout.gridOrigin.x),
              static_cast<int>(layout.gridOrigin.y), static_cast<int>(layout.elSize.x),
              static_cast<int>(layout.elSize.y), layout.grid.x, layout.grid.y);
  for (const GG_ELEMENT* cell : gLevelScreen->fGetGrid().fGetFilledCells()) {
    if (cell->fIsBonus()) std::printf("bonus %d %d\n", cell->fGetRow(), cell->fGetCol());
  }
}

// The profile as the save file holds it now.
void fReportSaved() {
  GG_PLAYER_LIST saved;
  saved.fLoad(fGetUserFolder());
  const GG_PLAYER* player = saved.fFindPlayer(L"tester");
  const int levelId = gLevelScreen->fGetResult().levelId;
  const GG_LEVEL_PROGRESS* level = player ? player->fFindLevel(0, levelId) : nullptr;
  const GG_LEVEL_PROGRESS* next = player ? player->fFindLevel(0, levelId + 1) : nullptr;
  std::printf("saved %d %d %d\n", level ? level->fGetStars() : -1, next && next->fIsUnlocked() ? 1 : 0,
              player ? player->fGetHearts().fGetCount() : -1);
}

void fReportTutorial() {
  const GG_TUTORIAL& tutorial = fGetGGame()->fGetTutorial();
  if (tutorial.fGetStepIndex() == gWatch.tutorialStep && tutorial.fIsActive() == gWatch.tutorialActive) return;
  gWatch.tutorialStep = tutorial.fGetStepIndex();
  gWatch.tutorialActive = tutorial.fIsActive();
  std::printf("tutorial %d %d\n", gWatch.tutorialStep, gWatch.tutorialActive ? 1 : 0);
  if (gWatch.tutorialActive) return;
  GG_PLAYER_LIST saved;
  saved.fLoad(fGetUserFolder());
  const GG_PLAYER* player = saved.fFindPlayer(L"tester");
  std::printf("passed %d\n", player && player->fHasPassedTutorial() ? 1 : 0);
}

// Once the loading screen has gone and the fade from it has cleared,
// nothing but the level changes the screen.
void fReportSettled() {
  static bool settled = false;
  if (settled || gLoaderScreen != nullptr || fGetWindowManager()->fIsOpen("Fade_Transition")) return;
  settled = true;
  std::printf("settled\n");
}

void fReport() {
  const GG_GAMEPLAY& level = *gLevelScreen;
  fReportSettled();
  if (level.fGetGrid().fGetOpenedFilledCells().size() != gWatch.opened) {
    gWatch.opened = level.fGetGrid().fGetOpenedFilledCells().size();
    std::printf("opened %zu\n", gWatch.opened);
  }
  if (level.fGetResult().errors != gWatch.errors) {
    gWatch.errors = level.fGetResult().errors;
    std::printf("errors %d\n", gWatch.errors);
  }
  if (level.fIsLevelOver() != gWatch.over) {
    gWatch.over = level.fIsLevelOver();
    if (gWatch.over) std::printf("over\n");
  }
  fReportTutorial();
  for (int i = 0; i < kWatchedCount; ++i) {
    const ZAN::G_WINDOW* window = fGetWindowManager()->fFindOpenWindow(kWatchedWindows[i]);
    const bool shown = window != nullptr && !window->fIsInTransition() && level.paused;
    if (shown && !gWatch.shown[i]) {
      std::printf("window %s %d\n", kWatchedWindows[i], ++gWatch.openings[i]);
      fReportSaved();
    }
    gWatch.shown[i] = shown;
  }
  std::fflush(stdout);
}

// The points the clock is held at, in the order they come.
enum ZE_HOLD_POINT { HOLD_COIN, HOLD_AMOUNT, HOLD_HINT, HOLD_NONE };
const char* const kHoldNames[] = {"coin", "amount", "hint"};

struct ZS_HOLD {
  std::string folder;  // empty: the clock is never held
  int point = HOLD_COIN;
  bool held = false;
  bool announced = false;
} gHold;

bool fInside(const ZAN::ZS_TRANSFORM3* at, float left, float top, float right, float bottom) {
  return at != nullptr && at->position.x >= left && at->position.x <= right && at->position.y >= top &&
         at->position.y <= bottom;
}

// Whether the frame just drawn shows the point. The bands lie well inside
// the areas the test counts pixels in, so that most of the sprite does too.
bool fReached(int point) {
  const GG_GAMEPLAY& level = *gLevelScreen;
  if (point == HOLD_HINT) {
    const ZAN::G_ANIMATION& star = level.fGetHintSprite();
    return star.playing && (star.fGetColor() >> 24) == 0xFF && fInside(star.fGetTransform(), 800, 190, 905, 580);
  }
  for (const auto& coin : level.fGetFlyingCoins()) {
    if (point == HOLD_AMOUNT && coin->fIsTextShown()) return true;
    if (point == HOLD_COIN && !coin->fIsTextShown() && fInside(coin->fGetCoin().fGetTransform(), 0, 85, 1024, 125))
      return true;
  }
  return false;
}

// Holds the clock before the frame while a point is held; after it, holds
// it at a point the frame shows. The point is announced one frame later,
// once the frame that shows it has been presented.
void fHoldBeforeFrame() {
  if (gHold.folder.empty() || !gHold.held) return;
  const std::string go = gHold.folder + "/go " + kHoldNames[gHold.point];
  if (::access(go.c_str(), F_OK) == 0) {
    gHold.held = false;
    ++gHold.point;
    return;
  }
  ZAN::zcFRAME_DELTA.store(0.0f, std::memory_order_relaxed);
  if (!gHold.announced) {
    gHold.announced = true;
    std::printf("held %s\n", kHoldNames[gHold.point]);
    std::fflush(stdout);
  }
}

void fHoldAfterFrame() {
  if (gHold.folder.empty() || gHold.held || gHold.point == HOLD_NONE || gAppState != 1 || gLevelScreen == nullptr)
    return;
  if (!fReached(gHold.point)) return;
  gHold.held = true;
  gHold.announced = false;
}

int fOnHostFrame(void* argument) {
  fHoldBeforeFrame();
  const int result = fOnAppFrame(argument);
  fHoldAfterFrame();
  return result;
}

int fOnHostUpdate(void*) {
  if (gAppState != 1 || gLevelScreen == nullptr) return ZAN::RC_OK;
  if (!gWatch.started) {
    gWatch.started = true;
    fStartLevel();
  }
  // A restart begins a fresh grid: its counts start again from nothing.
  if (!gLevelScreen->fIsLevelOver() && gWatch.over) {
    // The question is still closing: it is not reported again.
    const ZS_WATCH before = gWatch;
    gWatch = ZS_WATCH{true};
    std::copy(std::begin(before.shown), std::end(before.shown), gWatch.shown);
    std::copy(std::begin(before.openings), std::end(before.openings), gWatch.openings);
    std::printf("restart\n");
  }
  fReport();
  return ZAN::RC_OK;
}

// The game's own update slot does nothing; the host's takes its place once
// the game has filled the slots. The host's frame wraps the game's.
int fOnBeforeLoop(void*) {
  delete ZAN::zcON_UPDATE;
  ZAN::zcON_UPDATE = ZAN::fCreateCallback(&fOnHostUpdate, nullptr, nullptr);
  delete ZAN::zcON_DRAW;
  ZAN::zcON_DRAW = ZAN::fCreateCallback(&fOnHostFrame, nullptr, nullptr);
  if (const char* folder = std::getenv("NONOGRAM_E2E_HOLD")) gHold.folder = folder;
  return ZAN::RC_OK;
}

int fHostMain(void* argument) {
  ZAN::zcON_BEFORE_LOOP = ZAN::fCreateCallback(&fOnBeforeLoop, nullptr, nullptr);
  return fGameMain(argument);
}

const ZAN::ZS_MAIN_ENTRY gHostEntry(&fHostMain, "", "");

}  // namespace
