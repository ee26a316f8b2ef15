#pragma once

#include "engine/windows/window.h"

namespace game {

// The bar "Packs_Menu" that stays open with the menu frame: packs (2),
// trophies (3), options (4), back (5), shop (6) and training (8). Back
// leaves the levels for the packs, or any other browser for the title
// behind the fade; on mobile platforms it is hidden.
class GG_WINDOW_PACK_MENU : public ZAN::G_WINDOW {
 public:
  static constexpr int PACKS = 2;
  static constexpr int TROPHIES = 3;
  static constexpr int OPTIONS = 4;
  static constexpr int BACK = 5;
  static constexpr int SHOP = 6;
  static constexpr int TRAINING = 8;

  explicit GG_WINDOW_PACK_MENU(pugi::xml_node root) : G_WINDOW(root) {}

  void fOnOpenStarted() override;
  void fOnCommand(int id) override;

  // Closes every browser and its title.
  void fCloseBrowsers(bool immediate);
  void fGoBack();
  void fOnBackFadeOpened();
};

}  // namespace game
