#pragma once

#include <memory>

#include "game/puzzle/base_control.h"

namespace game {

// The pause button: its click pauses the level and opens the level menu.
// It cannot be blocked.
class GG_PAUSE : public GG_BASE_CONTROL {
 public:
  static constexpr const char* FILE = "pause.xml";
  static constexpr const char* MENU_WINDOW = "GP_Menu";

  GG_PAUSE();
  ~GG_PAUSE() override;

  // False when the file or its button is missing.
  bool fReadXml() { return fReadFile(FILE); }
  void fDraw() override;
  int fUpdate() override;
  int fOnMouseMove() override;
  int fOnKeyUp(int key) override;
  int fOnKeyDown(int key) override;
  void fLoadGraphics() override;
  void fReleaseGraphics() override;

 private:
  bool fReadRoot(pugi::xml_node root) override;

  std::unique_ptr<ZAN::ZC_GUI_BUTTON5> button;
};

}  // namespace game
