/*
 * Keeps a list box in step with the stored player names and runs three commands on it. Creating
 * and deleting are split in two: the command opens a dialog and gives it a static callback with
 * this window as data, and the callback changes the players once the answer comes. A successful
 * change refills the list, selects a row, updates both buttons and saves. The buttons come after
 * the list because they are judged by its rows and selection.
 */
#include "game/screens/window_players.h"

#include "engine/gui/gui_buttons.h"
#include "engine/gui/gui_listbox.h"
#include "engine/windows/window_editbox.h"
#include "engine/windows/window_manager.h"
#include "game/app/game.h"
#include "game/app/game_services.h"
#include "game/app/player_list.h"
#include "game/screens/window_confirm_ex.h"

namespace game {

namespace {

constexpr const char* kEditBox = "Players_EditBox";
constexpr const char* kConfirmDelete = "Players_Confirm_Del";

void fSetEnabled(ZAN::ZC_GUI_BUTTON5* button, bool on) {
  if (!button) return;
  if (on) {
    button->fEnable();
  } else {
    button->fDisable();
  }
}

}  // namespace

GG_WINDOW_PLAYERS::GG_WINDOW_PLAYERS(pugi::xml_node root) : G_WINDOW(root) {
  list = fFindWidget<ZAN::ZC_GUI_LISTBOX>(LIST);
  newButton = fFindWidget<ZAN::ZC_GUI_BUTTON5>(NEW);
  deleteButton = fFindWidget<ZAN::ZC_GUI_BUTTON5>(DELETE);
}

void GG_WINDOW_PLAYERS::fOnOpenStarted() {
  fFillList();
  fSelectCurrent();
  fUpdateDeleteButton();
  fUpdateNewButton();
}

// Also covers fChoosePlayer, which closes the window and so need not open the title itself.
void GG_WINDOW_PLAYERS::fOnClosed() { fGetGGame()->fOpenTitle(); }

void GG_WINDOW_PLAYERS::fOnCommand(int id) {
  if (id == NEW) fNewPlayer();
  if (id == DELETE) fDeletePlayer();
  if (id == CHOOSE) fChoosePlayer();
}

void GG_WINDOW_PLAYERS::fFillList() {
  if (!list) return;
  list->fClear();
  for (const std::wstring& name : fGetPlayerList()->fGetPlayerNames()) list->fAddItem(name);
}

bool GG_WINDOW_PLAYERS::fSelectCurrent() {
  const GG_PLAYER_LIST* players = fGetPlayerList();
  if (!list || players->fGetPlayerCount() == 0) return false;
  const GG_PLAYER* current = players->fGetCurrentPlayer();
  // Row 0 exists only once the list is filled, so fFillList has to run first.
  list->fSelectText(current ? current->fGetName() : list->fGetItemText(0));
  return true;
}

void GG_WINDOW_PLAYERS::fUpdateDeleteButton() {
  if (list) fSetEnabled(deleteButton, list->fGetSelectedText() != nullptr);
}

void GG_WINDOW_PLAYERS::fUpdateNewButton() {
  // With a limit of 10 rows, say, 9 rows leave the button on and 10 turn it off.
  if (list) fSetEnabled(newButton, list->fGetRowCount() < list->fGetRowLimit());
}

void GG_WINDOW_PLAYERS::fNewPlayer() {
  if (!list) return;
  auto* edit = dynamic_cast<ZAN::G_WINDOW_EDITBOX*>(fGetManager()->fOpenWindow(kEditBox, false));
  if (!edit) return;
  edit->fSetResultCallback(&fOnNameEntered, this);
  edit->fSetValidator(&fIsNameFree, this);
  edit->fSetMaxLength(MAX_NAME_LENGTH);
}

bool GG_WINDOW_PLAYERS::fIsNameFree(void*, const std::wstring& name) {
  return fGetPlayerList()->fFindPlayer(name) == nullptr;
}

void GG_WINDOW_PLAYERS::fOnNameEntered(void* window, bool ok, const std::wstring& name) {
  // A cancelled dialog or a failed creation leaves the list and the saved players untouched.
  if (!ok || !fGetGGame()->fCreatePlayer(name)) return;
  auto* self = static_cast<GG_WINDOW_PLAYERS*>(window);
  self->fFillList();
  if (self->list) self->list->fSelectText(name);
  self->fUpdateDeleteButton();
  self->fUpdateNewButton();
  fGetGGame()->fSavePlayers();
}

void GG_WINDOW_PLAYERS::fDeletePlayer() {
  if (!list || !list->fGetSelectedText()) return;
  // Copied, so the text for the question does not depend on the list box's own string.
  const std::wstring name = *list->fGetSelectedText();
  auto* confirm = dynamic_cast<GG_WINDOW_CONFIRM_EX*>(fGetManager()->fOpenWindow(kConfirmDelete, false));
  if (!confirm) return;
  confirm->fSetAnswerCallback(this, &fOnDeleteAnswer);
  confirm->fSetExtraText(name);
}

void GG_WINDOW_PLAYERS::fOnDeleteAnswer(void* window, bool yes) {
  auto* self = static_cast<GG_WINDOW_PLAYERS*>(window);
  // The selection is read again when the answer comes, not remembered from the question, so it may
  // be gone by then.
  if (!yes || !self->list || !self->list->fGetSelectedText()) return;
  if (!fGetPlayerList()->fRemovePlayer(*self->list->fGetSelectedText())) return;
  self->fFillList();
  // The removed name can no longer be selected, so this falls back to the current player or row 0;
  // with no players left it selects nothing.
  self->fSelectCurrent();
  self->fUpdateDeleteButton();
  self->fUpdateNewButton();
  fGetGGame()->fSavePlayers();
}

void GG_WINDOW_PLAYERS::fChoosePlayer() {
  fGetManager()->fCloseWindow(fGetName(), false);
  if (!list) return;
  const std::wstring* name = list->fGetSelectedText();
  // Without a selected row, null goes to fSelectPlayer.
  fGetGGame()->fSelectPlayer(name ? fGetPlayerList()->fFindPlayer(*name) : nullptr);
}

}  // namespace game
