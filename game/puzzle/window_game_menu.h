#pragma once

#include "engine/windows/window.h"

namespace game {

// "GP_Menu", over a paused level: 1 resumes it, 2 plays it again and 3
// leaves it for the level browser (both asked first and paid with a heart
// where the edition has hearts), 4 opens the options, 5 the shop.
class GG_WINDOW_GAME_MENU : public ZAN::G_WINDOW {
 public:
  static constexpr const char* NAME = "GP_Menu";
  static constexpr int RESUME = 1;
  static constexpr int RESTART = 2;
  static constexpr int LEAVE = 3;
  static constexpr int OPTIONS = 4;
  static constexpr int SHOP = 5;

  explicit GG_WINDOW_GAME_MENU(pugi::xml_node root) : G_WINDOW(root) {}

  // Restart is offered only while the current player has a heart; the
  // count is tested whether or not the edition spends hearts.
  void fOnOpenStarted() override;
  void fOnCommand(int id) override;

  void fOnResume();
  void fOnRestart();
  void fOnLeave();
  void fOnOptions();
  void fOnRestartAnswer(bool yes);
  void fOnLeaveAnswer(bool yes);
  void fGoToLevels();
};

}  // namespace game
