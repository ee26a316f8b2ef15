/*
 * Writes a level's result into the window's labels, pops the stars in one by one and carries out
 * the player's choice of where to go. fOnOpened queues the stars in waiting and starts a chain:
 * fShowNextStar moves one star to shown and adds an animator whose finish callback, nextStar,
 * calls fShowNextStar again until waiting is empty. The animators advance in fOnDrawOver, so the
 * chain moves with the drawing. The star count comes from the stored result, so fFill belongs
 * before the opening. The ways out delete the animators before the level is replaced or left.
 */
#include "game/puzzle/window_finish.h"

#include "engine/bots/bot_rotate_scale.h"
#include "engine/bots/bot_timers.h"
#include "engine/SERVICE/closure.h"
#include "engine/gui/gui_labels.h"
#include "engine/objects/base.h"
#include "engine/objects/clock_text.h"
#include "engine/render/texture.h"
#include "engine/text/narrow_wide.h"
#include "engine/text/number_text.h"
#include "engine/text/wide_format.h"
#include "engine/windows/window_manager.h"
#include "game/app/game.h"
#include "game/app/game_player.h"
#include "game/app/game_services.h"
#include "game/app/level_progress.h"
#include "game/app/pack_info.h"
#include "game/app/pack_progress.h"
#include "game/app/player_list.h"
#include "game/puzzle/level_exit.h"

namespace game {

namespace {

constexpr int kStarCount = 3;
constexpr float kEmptyStarPause = 1.0f;
constexpr int kLevelTextSize = 512;

// Unscoped, so the values convert to the int ids that fSetLabel takes.
enum ZE_LABEL { TIME = 4, HINTS = 5, ERRORS = 6, COINS = 7, BEST_TIME = 8, LEVEL = 9, BALANCE = 10 };

std::wstring fClockText(float seconds) { return ZAN::fWidenString(ZAN::fFormatClock(seconds)); }

GG_PLAYER* fCurrentPlayer() { return fGetPlayerList() ? fGetPlayerList()->fGetCurrentPlayer() : nullptr; }

}  // namespace

// nextStar carries this window as a bare pointer and each effect gets the address of nextStar, so
// the window must stay in place while an effect runs.
GG_WINDOW_FINISH::GG_WINDOW_FINISH(pugi::xml_node root)
    : G_WINDOW(root), nextStar(&fOnStarEffectDone, "", this) {
  fReadSettings(root.child("settings"));
}

// animators is declared before the stars and nextStar, so as a member it would be destroyed after
// them. Emptying it here ends the effects while the transforms and the callback they point to
// still exist.
GG_WINDOW_FINISH::~GG_WINDOW_FINISH() { animators.fDeleteAll(); }

void GG_WINDOW_FINISH::fReadSettings(pugi::xml_node settings) {
  if (const pugi::xml_node star = settings.child("star_sprite")) {
    shift.fParse(star.attribute("shift").value());
    starTemplate.fReadXml(star);
    // Copied after fReadXml, so each star starts with the settings just read. Without the element
    // no star is made and the chain ends at its first call.
    for (int i = 0; i < kStarCount; ++i) waiting.push_back(std::make_unique<ZAN::G_SPRITE>(starTemplate));
  }
  if (const pugi::xml_node effect = settings.child("star_effect")) {
    // An attribute left out reads as 0 and replaces the member's default; the defaults hold only
    // when the whole element is absent.
    effectTime = effect.attribute("time").as_float();
    effectAmplitude = effect.attribute("amplitude").as_float();
    effectFrequency = effect.attribute("frequency").as_float();
    effectDecay = effect.attribute("decay").as_float();
  }
}

// A label the layout does not have is passed over.
void GG_WINDOW_FINISH::fSetLabel(int id, const std::wstring& text) {
  if (auto* label = fFindWidget<ZAN::ZC_GUI_WLABEL>(id)) label->fSetText(text);
}

void GG_WINDOW_FINISH::fFill(const GG_LEVEL_RESULT& newResult) {
  result = newResult;
  fSetLabel(TIME, fClockText(result.elapsed));
  fSetLabel(HINTS, std::to_wstring(result.hintsUsed));
  fSetLabel(ERRORS, std::to_wstring(result.errors));
  fSetLabel(COINS, std::to_wstring(result.currencyEarned));
  const GG_PLAYER* player = fCurrentPlayer();
  if (player) {
    fSetLabel(BALANCE, player->fGetStatistics().fGetScoreText());
    const GG_LEVEL_PROGRESS* record = player->fFindLevel(result.packId, result.levelId);
    // A level without a record shows the clock text of 0. Without a current player both the
    // balance and the best time keep their old text.
    fSetLabel(BEST_TIME, fClockText(record ? record->fGetBestTime() : 0.0f));
  }
  auto* label = fFindWidget<ZAN::ZC_GUI_WLABEL>(LEVEL);
  gGame* theGame = fGetGGame();
  if (!label || !theGame) return;
  // The label's first text is the format and is overwritten below, so it is kept for later fills.
  // With "Level %i" the first fill may write "Level 5"; read back from the label, that would leave
  // no place for another number.
  if (levelFormat.empty()) levelFormat = label->fGetText();
  // The number comes from the default player's list, not the current player's. Its index counts
  // from 0, so index 4 prints 5; a level not found prints 1.
  const GG_LEVEL_PROGRESS* position = theGame->fGetDefaultPlayer().fFindLevel(result.packId, result.levelId);
  wchar_t text[kLevelTextSize];
  // The format is data: the typed formatter prints nothing for a
  // conversion that is not given an integer.
  ZAN::fFormatWide(text, kLevelTextSize, levelFormat.c_str(), (position ? position->fGetIndex() : 0) + 1);
  label->fSetText(text);
}

void GG_WINDOW_FINISH::fOnLoad() {
  starTemplate.fLoadTexture();
  const ZAN::ZS_TEXTURE* texture = starTemplate.fGetTexture();
  if (!starTemplate.fHasTexture() || !texture) return;
  // The texture holds two star pictures side by side, so a 128 by 64 texture gives stars of 64 by
  // 64.
  const float width = static_cast<float>(texture->size.x / 2);
  const float height = static_cast<float>(texture->size.y);
  starTemplate.fSetSize(width, height);
  // Both queues are walked, because stars that have already appeared live in shown.
  for (auto* stars : {&waiting, &shown}) {
    for (auto& star : *stars) {
      star->fLoadTexture();
      star->fSetSize(width, height);
    }
  }
}

void GG_WINDOW_FINISH::fOnUnload() {
  starTemplate.fReleaseTexture();
  for (auto* stars : {&waiting, &shown}) {
    for (auto& star : *stars) star->fReleaseTexture();
  }
}

// The stars are placed once and do not follow the window, so they go where
// it rests: the slide's last step may land a frame after its end is told.
void GG_WINDOW_FINISH::fOnOpened() {
  const ZAN::ZS_VECTOR3 world = fGetBasePosition().fGetWorld().fGetPosition();
  float x = world.x + shift.x;
  const float y = world.y + shift.y;
  // A window opened again starts over: the stars shown before rejoin the queue and are placed and
  // given their pictures anew.
  while (!shown.empty()) {
    waiting.push_back(std::move(shown.front()));
    shown.pop_front();
  }
  const int32_t stars = fGetStars();
  for (size_t i = 0; i < waiting.size(); ++i) {
    ZAN::G_SPRITE& star = *waiting[i];
    // Cell 1 is the earned star and cell 0 the empty one: with two stars earned the cells are 1,
    // 1, 0.
    star.fSetGridCell(2, 1, static_cast<int32_t>(i) < stars ? 1 : 0);
    if (ZAN::ZS_TRANSFORM3* transform = star.fGetTransform()) {
      transform->fSetPosition(x, y, 0);
      transform->fSetScale(1, 1, 1);
    }
    // Steps by the width fOnLoad gave the template: from x 100 and width 64 the stars stand at
    // 100, 164 and 228.
    x += starTemplate.fGetWidth();
  }
  fShowNextStar();
}

bool GG_WINDOW_FINISH::fShowNextStar() {
  if (waiting.empty()) return false;
  // Until the move below, shown.size() is the index of the star about to appear. With two stars
  // earned, sizes 0 and 1 pop and size 2 gets the plain pause; both kinds of animator call
  // nextStar, so the chain goes on.
  if (static_cast<int32_t>(shown.size()) == fGetStars()) {
    animators.fAdd(ZAN::fCreateBotSleep(nullptr, &nextStar, kEmptyStarPause, 0.0f));
  } else {
    ZAN::ZC_BASE* effect = ZAN::fCreateBotBlob(waiting.front()->fGetTransform(), effectTime, effectAmplitude,
                                               effectFrequency, effectDecay, 1.0f, 1.0f, 0.0f, false);
    effect->fHandleMessage(ZAN::MSG_SET_FINISH_CALLBACK, 0, 0, 0, &nextStar);
    animators.fAdd(effect);
  }
  // Only the owning pointer moves, so the sprite keeps its address and the effect's transform
  // stays valid.
  shown.push_back(std::move(waiting.front()));
  waiting.pop_front();
  return true;
}

int GG_WINDOW_FINISH::fOnStarEffectDone(void* window) {
  static_cast<GG_WINDOW_FINISH*>(window)->fShowNextStar();
  return 0;
}

void GG_WINDOW_FINISH::fOnDrawOver() {
  // Updated before the drawing, so the stars are drawn with this frame's scale.
  animators.fUpdate();
  for (auto& star : shown) star->fDraw();
}

void GG_WINDOW_FINISH::fOnCommand(int id) {
  if (id == NEXT) fOnNextLevel();
  if (id == RESTART) fOnRestart();
  if (id == LEVELS) fOnMenu();
}

// The next level is looked up before anything is unloaded, so a pack with
// no level of the next id, or a start that fails, still leaves the level
// for the level browser instead of an empty screen.
void GG_WINDOW_FINISH::fOnNextLevel() {
  // Stops the chain first, so no further star pops while the level is being replaced.
  animators.fDeleteAll();
  gGame* theGame = fGetGGame();
  if (!theGame) return;
  const GG_PACK_INFO* pack = theGame->fGetCurrentPack();
  const GG_LEVEL_PROGRESS* current = theGame->fGetCurrentLevel();
  if (!pack || !current) {
    fOnMenu();
    return;
  }
  const GG_PLAYER* player = fCurrentPlayer();
  const GG_PACK_PROGRESS* record = player ? player->fFindPack(pack->fGetId()) : nullptr;
  // Tested before the next id is tried, since the end of a pack leads to the pack browser and not
  // to the level browser.
  if (record && record->fIsLastLevel(record->fFindLevel(current->fGetId()))) {
    gGame::fStartFade(this, ZAN::Closure<void()>::fBind<&GG_WINDOW_FINISH::fGoToPacks>(this).function);
    return;
  }
  const int32_t packId = pack->fGetId();
  // Levels are followed by id, not by position: after level 7 only 8 will do, and a gap there
  // leads to the level browser.
  const int32_t nextId = current->fGetId() + 1;
  if (!theGame->fGetDefaultPlayer().fFindLevel(packId, nextId)) {
    fOnMenu();
    return;
  }
  theGame->fUnloadLevel();
  theGame->fReleaseLevelGraphics();
  if (!theGame->fStartLevel(nextId, packId)) {
    // The old level is already unloaded here; the window stays open until the fade calls
    // fGoToLevels.
    gGame::fStartFade(this, ZAN::Closure<void()>::fBind<&GG_WINDOW_FINISH::fGoToLevels>(this).function);
    return;
  }
  if (fGetManager()) fGetManager()->fCloseWindow(NAME, false);
}

void GG_WINDOW_FINISH::fOnRestart() {
  if (!fGetManager()) return;
  // The same two questions as in the game menu, in the opposite order.
  fAskFirstOf(*fGetManager(), {"Confirm_Restart_In_Finish", "Confirm_Restart_Level"},
              ZT_ANSWER::fBind<&GG_WINDOW_FINISH::fOnRestartAnswer>(this));
}

void GG_WINDOW_FINISH::fOnMenu() {
  animators.fDeleteAll();
  gGame::fStartFade(this, ZAN::Closure<void()>::fBind<&GG_WINDOW_FINISH::fGoToLevels>(this).function);
}

void GG_WINDOW_FINISH::fOnRestartAnswer(bool yes) {
  // A no changes nothing, and stars still to come keep popping, as the animators are deleted only
  // after a yes. Unlike the game menu's restart, this one spends no heart.
  if (!yes) return;
  animators.fDeleteAll();
  if (gGame* theGame = fGetGGame()) theGame->fRestartLevel();
  if (fGetManager()) fGetManager()->fCloseWindow(NAME, false);
}

// Called by the fade, not directly by a button, so the window closes only then. The false picks
// the level browser; fGoToPacks passes true for the pack browser.
void GG_WINDOW_FINISH::fGoToLevels() {
  if (fGetManager()) fGetManager()->fCloseWindow(NAME, false);
  fLeaveLevelBehindFade(false);
}

void GG_WINDOW_FINISH::fGoToPacks() {
  if (fGetManager()) fGetManager()->fCloseWindow(NAME, false);
  fLeaveLevelBehindFade(true);
}

}  // namespace game
