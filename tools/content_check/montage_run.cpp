/*
 * Plays the game without a player and collects pictures of its screens for the sheet. fRun()
 * starts the engine, lets fLoad() pass the splashes and the loading job, makes a player, and then
 * shows windows, pages and levels in turn. Game time moves only through fFrame(), which fires the
 * draw slot with a fixed step, so waiting is counted in frames and not by the clock. `windows`,
 * read once from the edition's list, is what the closing and settling loops go through, so it must
 * be filled before a window is shown.
 */
#include "tools/content_check/montage_run.h"

#include <pugixml.hpp>

#include <chrono>
#include <set>
#include <thread>
#include <utility>

#include "engine/SERVICE/callback.h"
#include "engine/SERVICE/game.h"
#include "engine/objects/bitmap_font.h"
#include "engine/objects/font_list.h"
#include "engine/platform/timer.h"
#include "engine/render/renderer.h"
#include "engine/resources/repository.h"
#include "engine/windows/window_manager.h"
#include "game/app/edition_config.h"
#include "game/app/game.h"
#include "game/app/game_config.h"
#include "game/app/game_main.h"
#include "game/app/game_player.h"
#include "game/app/game_services.h"
#include "game/app/level_progress.h"
#include "game/app/loader_screen.h"
#include "game/app/pack_progress.h"
#include "game/app/player_list.h"
#include "game/app/trophy_list.h"
#include "game/puzzle/gameplay.h"
#include "game/puzzle/window_finish.h"
#include "game/screens/pack_item.h"
#include "game/screens/pack_pages.h"
#include "game/screens/window_help.h"
#include "game/screens/window_level.h"
#include "game/screens/window_pack.h"
#include "game/screens/window_players.h"
#include "game/screens/window_trophy.h"
#include "game/screens/window_trophy_get.h"

namespace game::montage {

namespace {

// The game's own clear colour, as its main function sets it.
const uint32_t CLEAR_COLOR = 0xff444444;
// Game seconds per frame, whatever the real speed: 200 settling frames are 20 seconds of game time
// and 40 level frames are 4.
const float STEP = 0.1f;
// Enough steps for the slowest transition of the data (a few seconds).
const int SETTLE_FRAMES = 200;
// A level's opening effects and clue reveal.
const int LEVEL_FRAMES = 40;
// Bounds the frames drawn while loading finishes, whereas JOB_BOUND below limits real time, since
// no frames are drawn while the job is awaited.
const int LOAD_FRAMES = 2000;
const auto JOB_BOUND = std::chrono::seconds(120);
const char* const CAPTION_FONT = "small";
const int CAPTION_HEIGHT = 40;
const wchar_t* const PLAYER_NAME = L"Ann";
const uint32_t PLAYER_BALANCE = 240;
const char* const TROPHY_SHOWN = "tr_pack_1";
const char* const PACKS_WINDOW = "Packs";
const char* const BUY_WINDOW = "Confirm_Buy_Pack";
const char* const PLAYERS_WINDOW = "Players";
const char* const DELETE_QUESTION = "Players_Confirm_Del";

// Who opens a window in play decides what is under it.
const std::pair<const char*, GG_BACKDROP> BACKDROPS[] = {
    {"Title", BD_NONE},
    {"Back", BD_NONE},
    {"Title_Top", BD_TITLE},
    {"Confirm_Exit", BD_TITLE},
    {"Players_EditBox", BD_TITLE},
    {"Fade_Transition", BD_TITLE},
    {"Options", BD_TITLE},
    {"Credits", BD_TITLE},
    {"Players", BD_TITLE},
    {"Players_Confirm_Del", BD_TITLE},
    {"Pack_Title", BD_PACKS},
    {"Packs", BD_PACKS},
    {"Confirm_Buy_Pack", BD_PACKS},
    {"Confirm_NoMoney", BD_PACKS},
    {"Level_Title", BD_LEVELS},
    {"Levels", BD_LEVELS},
    {"Confirm_NoHealth", BD_LEVELS},
    {"Trophy_Title", BD_TROPHIES},
    {"Trophy", BD_TROPHIES},
    {"Trophy_Get", BD_LEVEL},
    {"GP_FeedBack_Reset", BD_LEVEL},
    {"GP_Finish", BD_LEVEL},
    {"GP_Menu", BD_LEVEL},
    {"FeedBack_Heart", BD_LEVEL},
    {"Confirm_Restart_Finish", BD_LEVEL},
    {"Confirm_Restart_NoHealth", BD_LEVEL},
    {"Confirm_Restart_In_Finish", BD_LEVEL},
    {"Confirm_Restart_Level", BD_LEVEL},
    {"Confirm_Close_Lvl", BD_LEVEL},
    {"Confirm_Skip_Tutorial", BD_LEVEL},
};
// The browsers whose further pages get tiles of their own.
const char* const BROWSERS[] = {"Packs", "Levels", "Trophy", "Help"};

// Every other window belongs to the menus.
GG_BACKDROP fBackdropOf(const std::string& name) {
  // A plain search by name: "Packs" gives BD_PACKS, while "Help", which has no row, falls through
  // to BD_MENU.
  for (const auto& [window, backdrop] : BACKDROPS) {
    if (name == window) return backdrop;
  }
  return BD_MENU;
}

ZAN::G_WINDOW_MANAGER& fWindows() { return *fGetWindowManager(); }

// A browser's grid, and a turn to its next page as its arrow would.
template <class BROWSER>
auto* fGridOf(ZAN::G_WINDOW* window) {
  auto* browser = dynamic_cast<BROWSER*>(window);
  return browser ? browser->fGetGrid() : nullptr;
}

// Returns false for a window of another type, one without a grid, or one on its last page, so
// callers can use it as a loop condition.
template <class BROWSER>
bool fTurnOn(ZAN::G_WINDOW* window) {
  auto* browser = dynamic_cast<BROWSER*>(window);
  if (!browser || !browser->fGetGrid() || !browser->fGetGrid()->fHasNextPage()) return false;
  browser->fOnCommand(BROWSER::NEXT);
  return true;
}

// Tries each browser type in turn; a null window or one of no browser type ends as null, because
// the casts yield null for both.
ZAN::gPages* fAnyGrid(ZAN::G_WINDOW* window) {
  if (ZAN::gPages* grid = fGridOf<GG_WINDOW_PACK>(window)) return grid;
  if (ZAN::gPages* grid = fGridOf<GG_WINDOW_LEVEL>(window)) return grid;
  if (ZAN::gPages* grid = fGridOf<GG_WINDOW_TROPHY>(window)) return grid;
  return fGridOf<GG_WINDOW_HELP>(window);
}

bool fTurnAny(ZAN::G_WINDOW* window) {
  return fTurnOn<GG_WINDOW_PACK>(window) || fTurnOn<GG_WINDOW_LEVEL>(window) ||
         fTurnOn<GG_WINDOW_TROPHY>(window) || fTurnOn<GG_WINDOW_HELP>(window);
}

}  // namespace

bool GG_MONTAGE_RUN::fRun() {
  fInstallGameCallbacks();
  if (ZAN::zcGAME->fStartUp("") < 0 || !ZAN::zcAPP_RENDERER) {
    fault = "the game did not start";
    // Shutdown is fired on this path as well, so that whatever did start gets its signal to end.
    ZAN::fFire(ZAN::zcON_SHUTDOWN);
    return false;
  }
  ZAN::zcAPP_RENDERER->fSetClearColor(CLEAR_COLOR);
  // As the frame loop does before its first pass.
  ZAN::zcGAME->running = true;
  const ZAN::ZS_POINT screen = ZAN::zcAPP_RENDERER->fGetScreenSize();
  frameWidth = screen.x;
  frameHeight = screen.y;
  const bool loaded = fLoad();
  if (loaded) {
    fMakePlayer();
    windows = fListedWindows();
    std::map<std::string, GG_FRAME> shots;
    std::vector<std::pair<std::string, GG_FRAME>> later;
    for (const std::string& name : windows) {
      const GG_BACKDROP backdrop = fBackdropOf(name);
      // Windows that belong over a level are left for later. Passing shots[name] creates the map
      // entry, so the erase below removes it again when the window never showed, and the tile loop
      // can rely on count().
      if (backdrop != BD_LEVEL && fShowWindow(name, backdrop, shots[name])) continue;
      shots.erase(name);
    }
    for (const char* browser : BROWSERS) fShowPages(browser, fBackdropOf(browser), later);
    fShowLevels(later);
    // The level is loaded once for every window shown over it.
    if (fStartFirstLevel(0)) {
      for (const std::string& name : windows) {
        if (fBackdropOf(name) == BD_LEVEL && !fShowWindow(name, BD_LEVEL, shots[name])) shots.erase(name);
      }
    }
    // Tiles are added in list order although the level windows were drawn last; further pages and
    // levels follow after them.
    for (const std::string& name : windows) {
      if (shots.count(name)) fAddTile(name, shots[name]);
    }
    for (const auto& [name, shot] : later) fAddTile(name, shot);
  }
  fCloseEverything();
  ZAN::fFire(ZAN::zcON_SHUTDOWN);
  return loaded;
}

void GG_MONTAGE_RUN::fFrame(float seconds, GG_FRAME* shot) {
  ZAN::ZC_RENDERER& renderer = *ZAN::zcAPP_RENDERER;
  ZAN::zcFRAME_DELTA.store(seconds);
  renderer.fBeginFrame();
  ZAN::fFire(ZAN::zcON_DRAW);
  // The pixels are read after the flush, which pushes out what is still batched, and before the
  // frame ends. Without a device the picture keeps its size and stays all zero.
  if (shot) {
    renderer.fFlush();
    shot->width = frameWidth;
    shot->height = frameHeight;
    shot->argb.assign(static_cast<size_t>(frameWidth) * frameHeight, 0);
    if (ZAN::ZC_RENDER_DEVICE* device = renderer.fGetDevice())
      device->fReadPixels(0, 0, frameWidth, frameHeight, shot->argb.data());
  }
  renderer.fEndFrame();
}

// Draws the name in a frame of its own without firing the draw slot, so captions neither advance
// the game nor show it. If the font is not found the caption stays blank.
GG_FRAME GG_MONTAGE_RUN::fCaption(const std::string& name) {
  ZAN::ZC_RENDERER& renderer = *ZAN::zcAPP_RENDERER;
  GG_FRAME caption;
  caption.width = frameWidth / 2;
  caption.height = CAPTION_HEIGHT;
  caption.argb.assign(static_cast<size_t>(caption.width) * caption.height, 0);
  renderer.fBeginFrame();
  if (ZAN::ZC_BITMAP_FONT* font = fGetFontList()->fFind(CAPTION_FONT)) {
    // The font object is shared with the game, so its alignment is put back after the text is
    // drawn.
    const int alignment = font->alignment;
    font->alignment = 0;
    font->fSetColor(0xFFFFFFFF);
    font->fDrawText(6, 0, name.c_str());
    font->alignment = alignment;
  }
  renderer.fFlush();
  if (ZAN::ZC_RENDER_DEVICE* device = renderer.fGetDevice())
    device->fReadPixels(0, 0, caption.width, caption.height, caption.argb.data());
  renderer.fEndFrame();
  return caption;
}

void GG_MONTAGE_RUN::fAddTile(const std::string& name, const GG_FRAME& shot) { sheet.fAdd(name, shot, fCaption(name)); }

// The splashes one by one, each once the one before has faded, skipped on
// as a key press does; then the loading screen halfway through the fade of
// the last one. That goes only once the job has ended, so the loading screen
// is drawn at the same point of its end on a fast machine and a slow one:
// the windows behind the fading splash and the fade that opens over them.
bool GG_MONTAGE_RUN::fLoad() {
  G_LOADER_SCREEN* screen = gLoaderScreen;
  if (!screen) {
    fault = "no loading screen";
    return false;
  }
  // Rounds down and adds two frames, so the fade is over by the last one: a fade of 0.55 seconds
  // gives 5 + 2 = 7 frames. The loading screen below then gets 7 / 2 = 3 frames, about half the
  // fade.
  const int fadeFrames = static_cast<int>(screen->fGetFadeTime() / STEP) + 2;
  const size_t splashes = screen->fGetSplashCount();
  for (size_t splash = 0; splash < splashes; ++splash) {
    GG_FRAME shot;
    for (int frame = 0; frame < fadeFrames; ++frame) fFrame(STEP, frame + 1 == fadeFrames ? &shot : nullptr);
    fAddTile("splash " + std::to_string(splash + 1), shot);
    // Waited for before the last key press, so the job's real duration cannot change which frame
    // of the fade is caught.
    if (splash + 1 == splashes) fAwaitJob(*screen);
    fOnAppKeyDown(nullptr);
  }
  if (splashes == 0) fAwaitJob(*screen);
  // The screen deletes itself in the frame in which loading ends.
  GG_FRAME shot;
  // Each frame overwrites the shot, so the last one drawn is kept. `screen` must not be used from
  // here on, as it may already be deleted; the loops watch gAppState instead.
  for (int frame = 0; frame < fadeFrames / 2 && gAppState == 0; ++frame) fFrame(STEP, &shot);
  fAddTile("loading screen", shot);
  for (int frame = 0; frame < LOAD_FRAMES && gAppState == 0; ++frame) fFrame(STEP);
  if (gAppState != 1 || fHasLoadingFailed()) {
    fault = "the content did not load";
    return false;
  }
  return true;
}

// Sleeps between checks and draws nothing, so the game stands still meanwhile. Running out of time
// is not reported here: fLoad() finds out when its own frames do not bring gAppState to 1.
void GG_MONTAGE_RUN::fAwaitJob(G_LOADER_SCREEN& screen) {
  const auto bound = std::chrono::steady_clock::now() + JOB_BOUND;
  while (!screen.fJobEnded() && std::chrono::steady_clock::now() < bound)
    std::this_thread::sleep_for(std::chrono::milliseconds(10));
}

// Pack 0 played through with mixed stars, pack 1 begun, the rest as the
// template has them; a balance to spend and the hearts the template gives.
void GG_MONTAGE_RUN::fMakePlayer() {
  gGame& theGame = *fGetGGame();
  GG_PLAYER* player = theGame.fCreatePlayer(PLAYER_NAME);
  if (!player) return;
  player->fGetStatistics().score = PLAYER_BALANCE;
  const int starsOf[] = {3, 2, 3, 1, 2, 3, 3, 2, 1, 3, 2, 3};
  for (int pack = 0; pack < 2; ++pack) {
    GG_PACK_PROGRESS* record = player->fFindPack(pack);
    const int played = pack == 0 ? 12 : 4;
    // The bound includes `played` itself: in pack 1 levels 0 to 3 get 3, 2, 3 and 1 stars, and
    // level 4 is unlocked without stars as the next one to play. A pack with fewer levels ends the
    // loop early.
    for (int i = 0; record && i < record->fGetLevelCount() && i <= played; ++i) {
      GG_LEVEL_PROGRESS* level = record->fGetLevelAt(i);
      level->fSetLocked(false);
      if (i < played) level->fRaiseStars(starsOf[i % 12]);
    }
  }
  theGame.fSelectPlayer(player);
}

// The names of the window files the edition's list names, in list order.
std::vector<std::string> GG_MONTAGE_RUN::fListedWindows() {
  std::vector<std::string> names;
  ZAN::ZC_REPOSITORY& repository = *ZAN::zcAPP_REPOSITORY;
  const pugi::xml_document* list = repository.fGetXml(fGetEditionConfig().scenes);
  if (!list) return names;
  for (pugi::xml_node child : list->document_element().children()) {
    const pugi::xml_attribute file = child.attribute("file");
    if (!file) continue;
    const pugi::xml_document* window = repository.fGetXml(file.value());
    if (!window) continue;
    // Copied into a string because the document is released below. A window without a name is left
    // out of the list but still released.
    const std::string name = window->document_element().attribute("_name").value();
    if (!name.empty()) names.push_back(name);
    repository.fReleaseXml(window);
  }
  repository.fReleaseXml(list);
  return names;
}

bool GG_MONTAGE_RUN::fIsPoppingStars(const std::string& name) const {
  // The cast gives null both when the window is not open and when it is not the finish window, so
  // either case counts as having no stars running.
  const auto* finish = dynamic_cast<const GG_WINDOW_FINISH*>(fWindows().fFindOpenWindow(name));
  return finish && finish->fHasRunningStarEffects();
}

bool GG_MONTAGE_RUN::fAnyWindowMoving() const {
  for (const std::string& name : windows) {
    const ZAN::G_WINDOW* window = fWindows().fFindOpenWindow(name);
    if (window && window->fIsInTransition()) return true;
  }
  return false;
}

void GG_MONTAGE_RUN::fCloseEverything() {
  // A window's close may open another (the players' list reopens the title).
  for (int round = 0; round < 5; ++round) {
    bool anyOpen = false;
    for (const std::string& name : windows) {
      if (fWindows().fCloseWindow(name, true)) anyOpen = true;
    }
    if (!anyOpen) break;
    for (int frame = 0; frame < SETTLE_FRAMES && fAnyWindowMoving(); ++frame) fFrame(STEP);
    fFrame(STEP);
  }
}

void GG_MONTAGE_RUN::fOpenBackdrop(GG_BACKDROP backdrop) {
  gGame& theGame = *fGetGGame();
  switch (backdrop) {
    case BD_TITLE:
      theGame.fOpenTitle();
      break;
    case BD_MENU:
      theGame.fOpenMenuFrame();
      break;
    case BD_PACKS:
      theGame.fOpenPacks();
      break;
    case BD_LEVELS:
      theGame.fOpenLevels(0, true);
      break;
    case BD_TROPHIES:
      // The menu frame is opened first and the trophies over it.
      theGame.fOpenMenuFrame();
      gGame::fOpenTrophies();
      break;
    case BD_NONE:
    // A level is not opened here: fRun() has started it before these windows are shown, and
    // fShowWindow() resumes it.
    case BD_LEVEL:
      break;
  }
}

// The windows whose texts their caller fills are opened through the caller;
// every other one by its name.
void GG_MONTAGE_RUN::fOpenAsThePlayerSees(const std::string& name) {
  const gTrophy* trophy = fGetTrophyList()->fFindTrophy(TROPHY_SHOWN);
  if (name == GG_WINDOW_TROPHY_GET::NAME && trophy) {
    GG_WINDOW_TROPHY_GET::fShow(fWindows(), *fGetStringTable(), *trophy, {});
    return;
  }
  if (name == GG_WINDOW_FINISH::NAME && gLevelScreen) {
    // Filled before it is opened, by the common call at the end of this method, so its first frame
    // already has the level's result.
    auto* finish = dynamic_cast<GG_WINDOW_FINISH*>(fWindows().fFindWindow(name));
    if (finish) finish->fFill(gLevelScreen->fGetResult());
  }
  // The question is raised by the players' window on its delete command, so that window is opened
  // first. If it is not of the expected type, the question is opened by its name below.
  auto* players =
      name == DELETE_QUESTION ? dynamic_cast<GG_WINDOW_PLAYERS*>(fWindows().fOpenWindow(PLAYERS_WINDOW, true)) : nullptr;
  if (players) {
    players->fOnCommand(GG_WINDOW_PLAYERS::DELETE);
    return;
  }
  gPages_Pack* packs = fGridOf<GG_WINDOW_PACK>(fWindows().fFindOpenWindow(PACKS_WINDOW));
  if (name == BUY_WINDOW && packs) {
    // Clicks the first pack that is not open yet, as that click raises the purchase question. When
    // all packs are open the loop ends and the window is opened by its name.
    for (ZAN::ZC_BASE* item : packs->fGetItems().objects) {
      if (static_cast<const gPackItem*>(item)->fIsOpen()) continue;
      packs->fOnItemClick(item);
      return;
    }
  }
  fWindows().fOpenWindow(name, false);
}

bool GG_MONTAGE_RUN::fShowWindow(const std::string& name, GG_BACKDROP backdrop, GG_FRAME& shot) {
  fCloseEverything();
  if (backdrop == BD_LEVEL) fGetGGame()->fResumeLevel();
  fOpenBackdrop(backdrop);
  fOpenAsThePlayerSees(name);
  bool seen = false;
  bool settled = false;
  for (int frame = 0; frame < SETTLE_FRAMES; ++frame) {
    // Drawn into a separate frame and moved to `shot` only while the window is still open, so a
    // window that closes itself leaves its last visible picture there. The result is false only if
    // the window is already gone after the first frame.
    GG_FRAME drawn;
    fFrame(STEP, &drawn);
    if (!fWindows().fIsOpen(name)) break;
    shot = std::move(drawn);
    seen = true;
    // Stops one frame after the state was found settled: if frame 6 finds nothing moving, frame 7
    // is the picture kept. If it never settles, the last of the 200 frames is used.
    if (settled) break;
    // A move's last step lands in the frame after the end of its transition.
    settled = !fAnyWindowMoving() && !fIsPoppingStars(name);
  }
  return seen;
}

void GG_MONTAGE_RUN::fShowPages(const std::string& name, GG_BACKDROP backdrop,
                                std::vector<std::pair<std::string, GG_FRAME>>& shots) {
  // This first picture is dropped, since page 1 has its tile from the window list; the call is
  // made to open the browser and let it settle. Three pages in "Packs" add "Packs page 2" and
  // "Packs page 3".
  GG_FRAME shot;
  if (!fShowWindow(name, backdrop, shot)) return;
  ZAN::G_WINDOW* window = fWindows().fFindOpenWindow(name);
  for (int page = 2; window && fTurnAny(window); ++page) {
    const ZAN::gPages* grid = fAnyGrid(window);
    for (int frame = 0; frame < SETTLE_FRAMES && grid && grid->fIsTurning(); ++frame) fFrame(STEP);
    // One more frame after the turn has ended, for its last step to land. The shot can be reused
    // after being moved from, because fFrame() sets its size and pixels anew.
    fFrame(STEP, &shot);
    shots.emplace_back(name + " page " + std::to_string(page), std::move(shot));
  }
}

// The first level of each pack whose grid size no earlier pack showed.
void GG_MONTAGE_RUN::fShowLevels(std::vector<std::pair<std::string, GG_FRAME>>& shots) {
  std::set<std::pair<int, int>> sizes;
  for (int pack = 0; fGetGGame()->fFindPack(pack); ++pack) {
    if (!fStartFirstLevel(pack)) continue;
    const ZAN::ZS_POINT grid = gLevelScreen->fGetLayout().grid;
    // insert() tells whether the size is new: packs of 4x4, 4x4 and 5x5 give tiles for packs 0 and
    // 2. Only the last of the 40 frames is read back.
    if (sizes.insert({grid.x, grid.y}).second) {
      GG_FRAME shot;
      for (int frame = 0; frame < LEVEL_FRAMES; ++frame) fFrame(STEP, frame + 1 == LEVEL_FRAMES ? &shot : nullptr);
      shots.emplace_back("level " + std::to_string(grid.x) + "x" + std::to_string(grid.y) + " (pack " +
                             std::to_string(pack) + ")",
                         std::move(shot));
    }
    // Unloaded whether or not it was drawn, before the next pack's level is started.
    fGetGGame()->fUnloadLevel();
  }
}

bool GG_MONTAGE_RUN::fStartFirstLevel(int packId) {
  fCloseEverything();
  // The level's id is taken from the default player's record, so it does not depend on the
  // progress given to the made-up player. A pack without a record or a first level gives false,
  // and nothing is started.
  const GG_PACK_PROGRESS* record = fGetGGame()->fGetDefaultPlayer().fFindPack(packId);
  const GG_LEVEL_PROGRESS* first = record ? record->fGetLevelAt(0) : nullptr;
  return first && fGetGGame()->fStartLevel(first->fGetId(), packId);
}

}  // namespace game::montage
