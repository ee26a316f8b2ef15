#pragma once

#include <string>

#include "engine/windows/window.h"
#include "game/screens/player_name.h"

namespace ZAN {
class ZC_GUI_BUTTON5;
class ZC_GUI_LISTBOX;
}  // namespace ZAN

namespace game {

// The profiles by name: a new one by a typed name ("Players_EditBox"), the
// selected one deleted after a question naming it ("Players_Confirm_Del"),
// or chosen to play with. Closing it returns to the title.
class GG_WINDOW_PLAYERS : public ZAN::G_WINDOW {
 public:
  static constexpr int LIST = 4;
  static constexpr int NEW = 5;
  static constexpr int DELETE = 6;
  static constexpr int CHOOSE = 8;
  // Code points a typed name may hold.
  static constexpr int MAX_NAME_LENGTH = MOST_NAME_CHARACTERS;

  explicit GG_WINDOW_PLAYERS(pugi::xml_node root);

  void fOnOpenStarted() override;
  void fOnClosed() override;
  void fOnCommand(int id) override;

  void fFillList();
  // False without a list or without players; else the current player's row
  // (row 0 without one) is selected.
  bool fSelectCurrent();
  void fUpdateDeleteButton();
  void fUpdateNewButton();
  void fNewPlayer();
  void fDeletePlayer();
  void fChoosePlayer();

  // The edit box's validator: no profile has exactly that name.
  static bool fIsNameFree(void* window, const std::wstring& name);
  static void fOnNameEntered(void* window, bool ok, const std::wstring& name);
  static void fOnDeleteAnswer(void* window, bool yes);

 private:
  ZAN::ZC_GUI_LISTBOX* list = nullptr;
  ZAN::ZC_GUI_BUTTON5* newButton = nullptr;
  ZAN::ZC_GUI_BUTTON5* deleteButton = nullptr;
};

}  // namespace game
