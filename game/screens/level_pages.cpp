#include "game/screens/level_pages.h"

#include "engine/windows/window_confirm.h"
#include "engine/windows/window_manager.h"
#include "game/app/game.h"
#include "game/app/game_services.h"
#include "game/app/level_progress.h"
#include "game/app/pack_progress.h"
#include "game/app/player_list.h"
#include "game/screens/level_item.h"

namespace game {

namespace {

const char* const NO_HEALTH = "Confirm_NoHealth";
const char* const SHOP = "Shop";

void fFadeOpenedStub(void* grid) { static_cast<gPages_Level*>(grid)->fOnFadeOpened(); }
void fStartStub(void* grid) { static_cast<gPages_Level*>(grid)->fStartChosenLevel(); }
void fNoHealthStub(void* grid, bool yes) { static_cast<gPages_Level*>(grid)->fOnNoHealthAnswer(yes); }

}  // namespace

ZAN::ZC_BASE* gPages_Level::fCreateItem(pugi::xml_node element, int index) {
  return new gLevel_Item(element, index);
}

void gPages_Level::fShowPack(const GG_PACK_PROGRESS* record) {
  if (!fGetPlayerList()->fGetCurrentPlayer() || !record) {
    packId = -1;
    return;
  }
  packId = record->fGetId();
  gLevel_Item* newest = nullptr;  // the last open tile before any locked one
  bool pending = true;
  for (ZAN::ZC_BASE* object : items.objects) {
    auto* tile = static_cast<gLevel_Item*>(object);
    tile->fSetStars(0);
    tile->fSetState(0);
    const GG_LEVEL_PROGRESS* level = record->fGetLevelAt(static_cast<int32_t>(tile->id));
    if (!level) continue;
    if (level->fIsUnlocked()) {
      tile->fSetState(1);
      tile->fSetStars(level->fGetStars());
      newest = tile;
    } else if (pending && newest) {
      // Only an open tile can be the newest: a locked first tile marks none.
      newest->fSetState(2);
      pending = false;
    }
  }
}

void gPages_Level::fOnItemClick(ZAN::ZC_BASE* item) {
  const GG_PLAYER* player = fGetPlayerList()->fGetCurrentPlayer();
  if (!player) return;
  ZAN::G_WINDOW_MANAGER& windows = *fGetWindowManager();
  if (player->fGetHearts().fGetCount() <= 0) {
    ZAN::G_WINDOW* opened = windows.fOpenWindow(NO_HEALTH, false);
    if (auto* question = dynamic_cast<ZAN::G_WINDOW_CONFIRM*>(opened)) {
      question->fSetAnswerCallback(this, &fNoHealthStub);
    }
    return;
  }
  const auto* tile = static_cast<const gLevel_Item*>(item);
  if (tile->fGetState() == 0) return;
  chosenLevel = static_cast<int32_t>(tile->id);
  gGame::fStartFade(this, &fFadeOpenedStub);
}

void gPages_Level::fOnNoHealthAnswer(bool yes) {
  if (yes) fGetWindowManager()->fOpenWindow(SHOP, false);
}

void gPages_Level::fOnFadeOpened() {
  // The game runs the start once, when the frame's window has closed.
  fGetGGame()->fCloseMenuFrameThen(this, &fStartStub);
}

void gPages_Level::fStartChosenLevel() {
  gGame& game = *fGetGGame();
  const GG_PACK_PROGRESS* pack = game.fGetDefaultPlayer().fFindPack(packId);
  const GG_LEVEL_PROGRESS* level = pack ? pack->fGetLevelAt(chosenLevel) : nullptr;
  // The menus have closed behind the fade: a level that cannot start brings
  // the browser back rather than leave the screen empty.
  const bool started = level && game.fStartLevel(level->fGetId(), packId);
  if (!started) game.fOpenLevels(packId, true);
  gGame::fEndFade();
  if (started) fGetWindowManager()->fUnloadAll(false);
}

}  // namespace game
