/*
 * Turns the bar's button ids into window changes. Switching to another browser first closes the
 * others, while options and shop open without closing anything. Leaving for the title runs through
 * a fade, and the windows are exchanged only when the fade calls back.
 */
#include "game/screens/window_pack_menu.h"

#include "engine/windows/window_manager.h"
#include "game/app/game.h"
#include "game/app/game_config.h"
#include "game/app/game_services.h"

namespace game {

namespace {

const char* const PACKS_WINDOW = "Packs";
const char* const LEVELS_WINDOW = "Levels";
const char* const TROPHY_WINDOW = "Trophy";
const char* const TRAINING_WINDOW = "Training";
// The trophy browser is not listed because fCloseBrowsers closes it through gGame.
const char* const BROWSERS[] = {"Pack_Title", PACKS_WINDOW, "Level_Title", LEVELS_WINDOW, TRAINING_WINDOW};

// The pointer must be the one fGoBack hands to the fade, a GG_WINDOW_PACK_MENU.
void fBackFadeStub(void* menu) { static_cast<GG_WINDOW_PACK_MENU*>(menu)->fOnBackFadeOpened(); }

}  // namespace

void GG_WINDOW_PACK_MENU::fOnOpenStarted() {
  if (!fIsMobilePlatform()) return;
  if (ZAN::ZC_GUI_OBJECT* back = fGetGui()->fFindById(BACK)) {
    back->fSetEnabled(false);
    back->fSetVisible(false);
  }
}

void GG_WINDOW_PACK_MENU::fOnCommand(int id) {
  ZAN::G_WINDOW_MANAGER& windows = *fGetManager();
  // A browser already shown stays as it is.
  const auto switchTo = [&](const char* name, auto open) {
    if (windows.fIsOpen(name)) return;
    // Has to come before open(), since the list being closed also holds the window about to open.
    fCloseBrowsers(false);
    open();
  };
  switch (id) {
    case PACKS: switchTo(PACKS_WINDOW, [&] { windows.fOpenWindow(PACKS_WINDOW, false); }); break;
    case TROPHIES: switchTo(TROPHY_WINDOW, [] { gGame::fOpenTrophies(); }); break;
    case OPTIONS: windows.fOpenWindow("Options", false); break;
    case BACK: fGoBack(); break;
    case SHOP: windows.fOpenWindow("Shop", false); break;
    case TRAINING: switchTo(TRAINING_WINDOW, [&] { windows.fOpenWindow(TRAINING_WINDOW, false); }); break;
    default: break;
  }
}

void GG_WINDOW_PACK_MENU::fCloseBrowsers(bool immediate) {
  for (const char* name : BROWSERS) fGetManager()->fCloseWindow(name, immediate);
  gGame::fCloseTrophies(immediate);
}

void GG_WINDOW_PACK_MENU::fGoBack() {
  ZAN::G_WINDOW_MANAGER& windows = *fGetManager();
  // Tested before the platform, so going from the levels to the packs works on mobile too.
  if (windows.fIsOpen(LEVELS_WINDOW)) {
    windows.fCloseWindow(LEVELS_WINDOW, false);
    windows.fOpenWindow(PACKS_WINDOW, false);
    return;
  }
  if (fIsMobilePlatform()) return;
  gGame::fStartFade(this, &fBackFadeStub);
}

void GG_WINDOW_PACK_MENU::fOnBackFadeOpened() {
  fCloseBrowsers(true);
  gGame& game = *fGetGGame();
  game.fCloseMenuFrame();
  game.fOpenTitle();
  // Comes last, so the title is already open when the fade ends.
  gGame::fEndFade();
}

}  // namespace game
