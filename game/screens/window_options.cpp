/*
 * Lets the current player change volumes, cursor and full screen, with each change applied at
 * once. fReadSettings keeps a copy of the player and the screen mode and fills the controls; later
 * changes go through fApplySettings into the live player. OK then only has to save, while CANCEL
 * puts the kept values back. fReadSettings has to come first: until it has found a player,
 * applying and restoring do nothing.
 */
#include "game/screens/window_options.h"

#include "engine/gui/gui_checkboxes.h"
#include "engine/gui/gui_labels.h"
#include "engine/gui/gui_simple_slider.h"
#include "engine/platform/window.h"
#include "engine/windows/window_manager.h"
#include "game/app/game.h"
#include "game/app/game_config.h"
#include "game/app/game_player.h"
#include "game/app/game_services.h"
#include "game/app/player_list.h"

namespace game {

namespace {

constexpr const char* kHelp = "Help";
constexpr const char* kCredits = "Credits";
// The smallest desktop on which the game can go full screen.
constexpr int kFullscreenWidth = 1024;
constexpr int kFullscreenHeight = 768;
constexpr int kCreditsClose = 1;

// Profiles keep volumes from 0 to 100, the sliders from 0 to 1.
constexpr float kVolumeScale = 100.0f;

// The callback is registered with null data, so it finds the window by name.
void fCloseCredits(void*, int id) {
  if (id == kCreditsClose) fGetWindowManager()->fCloseWindow(kCredits, false);
}

}  // namespace

GG_WINDOW_OPTIONS::GG_WINDOW_OPTIONS(pugi::xml_node root) : G_WINDOW(root) {
  // These values stand until fReadSettings finds a player.
  fSetSlider(SOUND, 0.5f);
  fSetSlider(MUSIC, 0.5f);
  fSetBox(FULLSCREEN, false);
  fSetBox(GAME_CURSOR, true);
}

GG_WINDOW_OPTIONS::~GG_WINDOW_OPTIONS() = default;

int GG_WINDOW_OPTIONS::fOnKeyDown(int key) {
  // The base class still handles the key, but its answer is dropped: the caller gets 0 either way.
  G_WINDOW::fOnKeyDown(key);
  return 0;
}

int GG_WINDOW_OPTIONS::fOnKeyUp(int key) {
  G_WINDOW::fOnKeyUp(key);
  return 0;
}

int GG_WINDOW_OPTIONS::fOnMouseMove() {
  G_WINDOW::fOnMouseMove();
  const int id = fGetGui()->fGetLastEventId();
  // A slider's event is applied during the mouse move itself, without waiting for a command.
  if ((id == SOUND || id == MUSIC) && fGetGui()->fGetLastEventCode() != 0) fApplySettings();
  return 0;
}

void GG_WINDOW_OPTIONS::fOnCommand(int id) {
  switch (id) {
    case OK:
      fGetGGame()->fSavePlayers();
      fGetManager()->fCloseWindow(fGetName(), false);
      break;
    case CANCEL:
      fRestoreSettings();
      fGetManager()->fCloseWindow(fGetName(), false);
      break;
    case HELP:
      fGetManager()->fOpenWindow(kHelp, false);
      break;
    case CREDITS:
      fOpenCredits();
      break;
    case FULLSCREEN:
    case GAME_CURSOR:
    case SOUND:
    case MUSIC:
      fApplySettings();
      break;
    default:
      break;
  }
}

void GG_WINDOW_OPTIONS::fReadSettings() {
  player = fGetPlayerList()->fGetCurrentPlayer();
  if (!player) return;
  copy = std::make_unique<GG_PLAYER>(*player);
  // The screen mode is kept beside the copy because it is read from the game, not from the player.
  savedFullscreen = fGetFullscreen();
  // A volume of 75 puts the slider at 0.75; fApplySettings multiplies by the same scale on the way
  // back.
  fSetSlider(MUSIC, player->fGetMusicVolume() / kVolumeScale);
  fSetSlider(SOUND, player->fGetSoundVolume() / kVolumeScale);
  if (fIsMobilePlatform()) return;
  fSetBox(GAME_CURSOR, player->fGetGameCursor());
  const ZAN::ZS_POINT desktop = ZAN::fGetDesktopSize();
  // Both sides must be large enough: 1024 by 768 passes, while 1280 by 720 fails on height and the
  // box is hidden.
  if (desktop.x >= kFullscreenWidth && desktop.y >= kFullscreenHeight) {
    fSetBox(FULLSCREEN, fGetFullscreen());
    return;
  }
  auto* box = fFindWidget<ZAN::ZC_GUI_CHECKBOX_INTERFACE>(FULLSCREEN);
  auto* caption = fFindWidget<ZAN::ZC_GUI_WLABEL>(FULLSCREEN_CAPTION);
  if (!box || !caption) return;
  box->fSetEnabled(false);
  box->fSetVisible(false);
  caption->fSetVisible(false);
}

void GG_WINDOW_OPTIONS::fApplySettings() {
  if (!player) return;
  if (!fIsMobilePlatform()) {
    player->fSetGameCursor(fIsBoxOn(GAME_CURSOR));
    // A hidden box says nothing about the setting: it stays as it is.
    if (fHasFullscreenBox()) fSetFullscreen(fIsBoxOn(FULLSCREEN));
  }
  player->fSetMusicVolume(fGetSlider(MUSIC) * kVolumeScale);
  player->fSetSoundVolume(fGetSlider(SOUND) * kVolumeScale);
  // Selecting the player again comes last, so that the game sees the new values.
  fGetGGame()->fSelectPlayer(player);
}

void GG_WINDOW_OPTIONS::fRestoreSettings() {
  if (!player) return;
  if (!fIsMobilePlatform()) {
    // The copy exists whenever player is set, since fReadSettings sets them together.
    player->fSetGameCursor(copy->fGetGameCursor());
    fSetFullscreen(savedFullscreen);
  }
  player->fSetMusicVolume(copy->fGetMusicVolume());
  player->fSetSoundVolume(copy->fGetSoundVolume());
  fGetGGame()->fSelectPlayer(player);
}

void GG_WINDOW_OPTIONS::fOpenCredits() {
  ZAN::G_WINDOW* credits = fGetManager()->fOpenWindow(kCredits, false);
  if (credits) credits->fSetCommandCallback(ZAN::WCB_COMMAND, nullptr, &fCloseCredits);
}

void GG_WINDOW_OPTIONS::fSetBox(int id, bool on) {
  if (auto* box = fFindWidget<ZAN::ZC_GUI_CHECKBOX_INTERFACE>(id)) box->fSetChecked(on, true);
}

bool GG_WINDOW_OPTIONS::fIsBoxOn(int id) const {
  const auto* box = fFindWidget<ZAN::ZC_GUI_CHECKBOX_INTERFACE>(id);
  // A missing box counts as off.
  return box && box->fIsChecked();
}

void GG_WINDOW_OPTIONS::fSetSlider(int id, float value) {
  if (auto* slider = fFindWidget<ZAN::ZC_GUI_SIMPLE_SLIDER>(id)) slider->fSetValue(value);
}

float GG_WINDOW_OPTIONS::fGetSlider(int id) const {
  const auto* slider = fFindWidget<ZAN::ZC_GUI_SIMPLE_SLIDER>(id);
  // A layout without the slider gives 0, which fApplySettings stores as volume 0.
  return slider ? slider->fGetValue() : 0.0f;
}

bool GG_WINDOW_OPTIONS::fHasFullscreenBox() const {
  const auto* box = fFindWidget<ZAN::ZC_GUI_CHECKBOX_INTERFACE>(FULLSCREEN);
  // Visibility carries the result of the desktop test in fReadSettings over to fApplySettings.
  return box && box->fIsVisible();
}

}  // namespace game
