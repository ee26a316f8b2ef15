// gGame's screens: the groups of windows it opens and closes by name, the
// preload of the title's windows, the level start and the fade between screens.
#include <iterator>
#include <utility>

#include "engine/objects/gameplay.h"
#include "engine/windows/window_manager.h"
#include "game/app/edition_config.h"
#include "game/app/game.h"
#include "game/app/game_config.h"
#include "game/app/game_services.h"
#include "game/app/player_list.h"
#include "game/screens/window_level.h"

namespace game {

namespace {

const char* const TITLE_WINDOWS[] = {"Title", "Title_Top"};
// Closed in this order; the step goes on the first window from
// FIRST_STEP_HOLDER on that was open.
const char* const FRAME_CLOSE_ORDER[] = {"Back", "Level_Title", "Levels", "Tolma", "Stars", "Heart", "Packs_Menu"};
const size_t FIRST_STEP_HOLDER = 3;
const char* const FADE = "Fade_Transition";

ZAN::G_WINDOW_MANAGER& fWindows() { return *fGetWindowManager(); }

// A fade asked for while the last one is still closing, and whether it is.
struct ZS_WAITING_FADE {
  void* data = nullptr;
  ZAN::ZT_WINDOW_CALLBACK step = nullptr;
};
ZS_WAITING_FADE waitingFade;
bool fadeClosing = false;

void fOpenWaitingFade(void*) {
  const ZS_WAITING_FADE waiting = std::exchange(waitingFade, {});
  fadeClosing = false;
  gGame::fStartFade(waiting.data, waiting.step);
}

void fOpenIfPresent(const char* name) {
  if (fWindows().fFindWindow(name)) fWindows().fOpenWindow(name, true);
}

}  // namespace

void gGame::fOpenTitle() {
  for (const char* name : TITLE_WINDOWS) fWindows().fOpenWindow(name, false);
}

void gGame::fCloseTitle() {
  for (const char* name : TITLE_WINDOWS) fWindows().fCloseWindow(name, true);
}

void gGame::fOpenMenuFrame() {
  fWindows().fOpenWindow("Back", true);
  fWindows().fOpenWindow("Packs_Menu", true);
  fOpenIfPresent("Tolma");
  fOpenIfPresent("Stars");
  if (fGetEditionConfig().heart) fOpenIfPresent("Heart");
}

void gGame::fCloseMenuFrameThen(void* data, ZAN::ZT_WINDOW_CALLBACK function) {
  ZAN::G_WINDOW* holder = nullptr;
  for (size_t i = 0; i < std::size(FRAME_CLOSE_ORDER); ++i) {
    ZAN::G_WINDOW* closed = fWindows().fCloseWindow(FRAME_CLOSE_ORDER[i], true);
    if (!holder && i >= FIRST_STEP_HOLDER) holder = closed;
  }
  if (!function || !holder) return;
  // A step left waiting on another window must not run later.
  if (frameStepWindow) frameStepWindow->fSetCallback(ZAN::WCB_CLOSED, nullptr, nullptr);
  frameStepWindow = holder;
  frameStepData = data;
  frameStepFunction = function;
  holder->fSetCallback(ZAN::WCB_CLOSED, this, &fRunFrameStep);
}

void gGame::fCloseMenuFrame() { fCloseMenuFrameThen(nullptr, nullptr); }

// One-shot: the holder forgets it before it runs, so a later close of the
// same window starts nothing.
void gGame::fRunFrameStep(void* data) {
  gGame& game = *static_cast<gGame*>(data);
  if (game.frameStepWindow) game.frameStepWindow->fSetCallback(ZAN::WCB_CLOSED, nullptr, nullptr);
  const ZAN::ZT_WINDOW_CALLBACK function = game.frameStepFunction;
  void* const stepData = game.frameStepData;
  game.frameStepWindow = nullptr;
  game.frameStepData = nullptr;
  game.frameStepFunction = nullptr;
  if (function) function(stepData);
}

void gGame::fOpenPacks() {
  fOpenMenuFrame();
  fWindows().fOpenWindow("Pack_Title", true);
  fWindows().fOpenWindow("Packs", true);
}

// The level browser shows the current player's record of the pack (none
// without a current player: its tiles then take no click).
void gGame::fOpenLevels(int32_t packId, bool immediate) {
  fOpenMenuFrame();
  fWindows().fOpenWindow("Level_Title", immediate);
  if (auto* levels = dynamic_cast<GG_WINDOW_LEVEL*>(fWindows().fOpenWindow("Levels", immediate))) {
    const GG_PLAYER* player = fGetPlayerList()->fGetCurrentPlayer();
    levels->fShowPack(player ? player->fFindPack(packId) : nullptr);
    fSelectPack(packId);
  }
}

void gGame::fOpenTrophies() {
  fWindows().fRefreshAll();
  fWindows().fOpenWindow("Trophy_Title", false);
  fWindows().fOpenWindow("Trophy", false);
}

void gGame::fCloseTrophies(bool immediate) {
  fWindows().fCloseWindow("Trophy_Title", immediate);
  fWindows().fCloseWindow("Trophy", immediate);
}

void gGame::fOpenOptions() { fWindows().fOpenWindow("Options", false); }

bool gGame::fPreloadWindows() {
  fWindows().fUnloadAll(false);
  if (!fIsMobilePlatform()) {
    cursor.fLoadTexture();
    for (const char* name : TITLE_WINDOWS) fWindows().fLoadWindow(name);
  }
  // Every other window loads as it opens: the title holds only what it
  // shows, and the job that comes before it is short.
  return true;
}

bool gGame::fUnloadWindows() {
  if (!fIsMobilePlatform()) {
    for (const char* name : TITLE_WINDOWS) fWindows().fUnloadWindow(name);
  }
  return true;
}

void gGame::fStartFade(void* data, ZAN::ZT_WINDOW_CALLBACK step) {
  ZAN::G_WINDOW* fade = fWindows().fFindOpenWindow(FADE);
  if (fade != nullptr && fadeClosing) {
    // The manager hands a closing window back unchanged, so opened now its
    // step would never run: the fade opens again once it has closed.
    waitingFade = {data, step};
    fade->fSetCallback(ZAN::WCB_CLOSED, nullptr, &fOpenWaitingFade);
    return;
  }
  fadeClosing = false;
  if ((fade = fWindows().fOpenWindow(FADE, false))) fade->fSetCallback(ZAN::WCB_OPENED, data, step);
}

void gGame::fEndFade() {
  ZAN::G_WINDOW* fade = fWindows().fCloseWindow(FADE, false);
  if (fade == nullptr) return;
  fade->fSetCallback(ZAN::WCB_OPENED, nullptr, nullptr);
  fade->fSetCallback(ZAN::WCB_CLOSED, nullptr, nullptr);
  fadeClosing = true;
}

}  // namespace game
