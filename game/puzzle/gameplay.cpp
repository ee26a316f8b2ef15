/*
 * Starts, runs and ends one puzzle level at a time, passing each frame on to the grid, the
 * decorations, the controls and the effects. fLoadLevel either gets through all its steps and sets
 * active, or refuses and clears what it had built. Textures are a separate step: fRestart releases
 * them, loads the level and then loads them again. fStopLevelActivity runs before the grid is
 * cleared, because the selection holds plain pointers to its cells. The player and progress
 * pointers are borrowed and reset with the level.
 */
#include "game/puzzle/gameplay.h"

#include <algorithm>
#include <array>
#include <cstdio>

#include "engine/SERVICE/game.h"
#include "engine/bots/bot_timers.h"
#include "engine/platform/timer.h"
#include "engine/resources/repository.h"
#include "game/app/game.h"
#include "game/app/game_player.h"
#include "game/app/game_services.h"
#include "game/app/pack_info.h"
#include "game/app/player_list.h"
#include "game/puzzle/level_file.h"

namespace game {

using namespace ZAN;

namespace {

int fStubEffectsDone(void* scene) {
  static_cast<GG_GAMEPLAY*>(scene)->fOnLevelEffectsDone();
  return 0;
}

int fStubRestoreMusic(void* scene) {
  static_cast<GG_GAMEPLAY*>(scene)->fRestoreMusic();
  return 0;
}

}  // namespace

GG_GAMEPLAY::GG_GAMEPLAY() {
  fLoadSettings();
  controls.fLoad();
  fLoadEffects();
  // Timers receive these callbacks as bare pointers, so the scene keeps them as members for its
  // whole life; the scene itself is the data that the stubs cast back.
  effectsDoneCallback = std::make_unique<ZS_CALLBACK>(&fStubEffectsDone, "level_effects_done", this);
  restoreMusicCallback = std::make_unique<ZS_CALLBACK>(&fStubRestoreMusic, "level_restore_music", this);
}

GG_GAMEPLAY::~GG_GAMEPLAY() {
  fStopLevelActivity();
  grid.fClear();
}

bool GG_GAMEPLAY::fLoadSettings() {
  const pugi::xml_document* document = zcAPP_REPOSITORY ? zcAPP_REPOSITORY->fGetXml(SETTINGS_FILE) : nullptr;
  if (document == nullptr) return false;
  const pugi::xml_node root = document->document_element();
  const pugi::xml_attribute one = root.attribute("tolmen_one");
  const pugi::xml_attribute bonus = root.attribute("tolmen_bonus");
  const pugi::xml_attribute hints = root.attribute("max_hints");
  const bool complete = one && bonus && hints;
  // The three values are taken together or not at all: if one attribute is absent, all keep their
  // previous values and the result is false.
  if (complete) {
    tolmenOne = one.as_int();
    tolmenBonus = bonus.as_int();
    maxHints = hints.as_uint();
  }
  // The attributes belong to the document, so it is released only after their values have been
  // copied.
  zcAPP_REPOSITORY->fReleaseXml(document);
  return complete;
}

bool GG_GAMEPLAY::fLoadLevel(const std::string& newName) {
  if (!levelName.empty()) fUnloadLevel();
  // A level that failed earlier may have left its name or a drag behind.
  fStopLevelActivity();
  // Stopping the activity deletes the timer that would have unlocked input, so the lock is lifted
  // by hand.
  inputLocked = 0;
  levelOver = 0;
  // The message needs levelName, so it is printed before the name is cleared. Each refusal also
  // drops the borrowed pointers, leaving no half-started level.
  const auto refuse = [this](const char* reason) {
    if (reason != nullptr) std::fprintf(stderr, "level \"%s\" not started: %s\n", levelName.c_str(), reason);
    grid.fClear();
    ambient.fReset();
    levelName.clear();
    player = nullptr;
    packProgress = nullptr;
    levelProgress = nullptr;
    return false;
  };
  levelName = newName;
  gGame* theGame = fGetGGame();
  player = fGetPlayerList() ? fGetPlayerList()->fGetCurrentPlayer() : nullptr;
  if (player == nullptr) return refuse("no current player");
  GG_PACK_INFO* pack = theGame ? theGame->fGetCurrentPack() : nullptr;
  packProgress = pack ? player->fFindPack(pack->fGetId()) : nullptr;
  if (packProgress == nullptr) return refuse("the player has no record of the current pack");
  GG_LEVEL_PROGRESS* current = theGame->fGetCurrentLevel();
  levelProgress = current ? packProgress->fFindLevel(current->fGetId()) : nullptr;
  if (levelProgress == nullptr) return refuse("the player has no record of the current level");
  GG_LEVEL_FILE file;
  // The level reader reports its own refusal.
  if (!file.fOpen(newName, layout)) return refuse(nullptr);
  grid.fSetRevealStep(revealStep);
  if (!grid.fStart(file.fGetCells(), &layout)) return refuse("the grid could not be built");
  if (!ambient.fLoad(layout)) return refuse("the decorations could not be loaded");
  // The background is a copy, so loading its texture and setting its position act on this scene's
  // sprite. A pack without one gets an empty sprite.
  background = pack->fGetBackground() ? *pack->fGetBackground() : G_SPRITE();
  selectionFont = ambient.fGetDragFont();
  result.packId = packProgress->fGetId();
  result.levelId = levelProgress->fGetId();
  fSetErrorsAllowed(player->fGetItemCount("errors"));
  // The count is clamped before the cast, since -1 would become 4294967295 hints. The result is
  // written only after the last possible refusal, so a failed start adds none.
  result.hintsAvailable += static_cast<uint32_t>(std::max(0, player->fGetItemCount("start_hint")));
  controls.fResetTool();
  fShowHintCount();
  // Set once the level is complete, because fUpdate and fDraw rely on this flag alone to know that
  // a level exists.
  active = true;
  paused = false;
  grid.fSetEndAnimation(endAnimation);
  return true;
}

bool GG_GAMEPLAY::fUnloadLevel() {
  fStopLevelActivity();
  // The activity is stopped even when no level is active; the rest is skipped and the caller gets
  // false.
  if (!active) return false;
  active = false;
  levelName.clear();
  result = GG_LEVEL_RESULT();
  grid.fClear();
  ambient.fReset();
  player = nullptr;
  packProgress = nullptr;
  levelProgress = nullptr;
  selectionFont = nullptr;
  return true;
}

void GG_GAMEPLAY::fStopLevelActivity() {
  fCancelSelection();
  hovering = 0;
  controls.fGetHintButton().fEndSlides();
  fDeleteEffects();
  timers.fDeleteAll();
  // A pending timer that would restore the music has just been deleted, so a lowered volume is put
  // back here.
  if (musicLowered) fRestoreMusic();
}

void GG_GAMEPLAY::fRestart() {
  // The name is copied first because fUnloadLevel clears levelName and fLoadLevel takes its
  // argument by reference.
  const std::string name = levelName;
  fUnloadLevel();
  fReleaseGraphics();
  fLoadLevel(name);
  fLoadGraphics();
}

void GG_GAMEPLAY::fResume() {
  if (active) paused = false;
}

void GG_GAMEPLAY::fSetErrorsAllowed(int32_t count) {
  errorsAllowed = count;
  ambient.fSetErrorsAllowed(count);
}

void GG_GAMEPLAY::fShowHintCount() { controls.fSetHintCount(result.hintsAvailable); }

void GG_GAMEPLAY::fLockInputFor(float seconds) {
  inputLocked = 1;
  // The timer gets the address of inputLocked and the value 0 to store there after the wait.
  timers.fAdd(new ZT_BOT_SLEEP<uint8_t>(&inputLocked, 0, seconds));
}

void GG_GAMEPLAY::fAddTimer(float seconds, const ZS_CALLBACK* callback) {
  timers.fAdd(fCreateBotSleep(nullptr, callback, seconds, 0.0f));
}

int GG_GAMEPLAY::fUpdate() {
  // Timers run before the test, so they go on while the game is paused or no level is active, and
  // a callback that ends the level takes effect in this same frame. Elapsed time grows only past
  // the test, so pauses are not counted.
  timers.fUpdate();
  if (!active || paused) return -1;
  result.elapsed += zcFRAME_DELTA;
  ambient.fUpdate();
  controls.fUpdate();
  grid.fUpdate();
  fUpdateEffects();
  return 0;
}

void GG_GAMEPLAY::fDraw() {
  if (!active) return;
  // Later calls paint over earlier ones: the selection lies on the grid, and the effects lie on
  // top of everything. A paused level is still drawn.
  background.fDraw();
  ambient.fDrawBorderTiles();
  ambient.fDrawEars();
  ambient.fDrawHighlight();
  grid.fDraw();
  fDrawSelection();
  controls.fDrawHint();
  controls.fDrawStore();
  ambient.fDrawBorderFrame();
  ambient.fDrawErrorPanel();
  ambient.fDrawCounter();
  controls.fDrawReset();
  controls.fDrawTool();
  controls.fDrawPause();
  fDrawEffects();
}

// Loading and releasing both walk this one list, so a sprite added here is handled by both; the
// array size has to change with it.
std::array<G_SPRITE*, 7> GG_GAMEPLAY::fLayoutSprites() {
  return {&layout.blockSprite,     &layout.yesTemplate,        &layout.noTemplate,       &layout.lockedTemplate,
          &layout.selectionSprite, &layout.selectionYesSprite, &layout.selectionNoSprite};
}

void GG_GAMEPLAY::fLoadGraphics() {
  background.fLoadTexture();
  background.fSetPosition(0, 0, 0);
  background.fSetHotSpot(0, 0, 0);
  ambient.fLoadGraphics();
  controls.fLoadGraphics();
  // The layout's sprites get their textures before the grid loads, because cells copy the yes, no
  // and locked templates, textures included.
  for (G_SPRITE* sprite : fLayoutSprites()) sprite->fLoadTexture();
  grid.fLoadGraphics();
  fLoadEffectGraphics();
}

void GG_GAMEPLAY::fReleaseGraphics() {
  background.fReleaseTexture();
  ambient.fReleaseGraphics();
  controls.fReleaseGraphics();
  for (G_SPRITE* sprite : fLayoutSprites()) sprite->fReleaseTexture();
  grid.fReleaseGraphics();
  fReleaseEffectGraphics();
}

}  // namespace game
