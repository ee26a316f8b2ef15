#pragma once

#include <memory>
#include <string>

#include "engine/windows/window_manager.h"
#include "game/app/game.h"
#include "game/app/game_player.h"
#include "support/gui_fixture.h"

namespace game::test {

// The game's services with the real window manager and factory over a small
// data tree: three packs (price 0, 100 and 200; pack n has `LEVELS` levels
// of ids n*100...), the template player (only level 0 of pack 0 open), two
// trophies, the fade, the confirmation windows, a simple "Shop" and
// "Level_Title", and a level browser "Levels" of 12 tiles, 6 a page, sliding.
// Grids and windows a test needs beyond these it writes with fAddWindow
// before fStart. Frames last 0.125 s.
class ZC_MENUS_TEST : public ZAN::test::ZC_GUI_TEST {
 public:
  static constexpr int LEVELS = 10;

 protected:
  void SetUp() override;
  void TearDown() override;

  // A window file of the list, and its grid file when not empty.
  void fAddWindow(const std::string& name, const std::string& xml);
  void fAddFile(const std::string& name, const std::string& xml) { extraFiles.emplace_back(name, xml); }
  // Mounts the tree, reads the strings, fonts, packs, template and trophies,
  // loads the window list and loads every window.
  void fStart();

  // A current player "Ann" from the template with the pack's levels opened
  // as the pattern says ('1'..'3' open with that many stars, '0' open with
  // none, '.' locked), the balance and the hearts.
  GG_PLAYER* fAddPlayer(const std::string& pack0, const std::string& pack1 = "..........", uint32_t balance = 0,
                        int hearts = 5);

  ZAN::G_WINDOW_MANAGER& fWindows() { return *fGetWindowManagerOrDie(); }
  gGame& fGame();
  // Every window updated that many frames.
  void fStep(int frames);
  // A press and release of the key at the logical point, through the
  // manager's walks, the input aged after each as the frame loop does.
  void fClickAt(float x, float y, int key = 1);
  // Opens the window at once and lets its transition finish.
  ZAN::G_WINDOW* fOpen(const std::string& name);
  bool fIsOpen(const std::string& name) { return fWindows().fIsOpen(name); }
  // A fade of the game's opened and ended again: it is still closing when
  // this returns.
  void fLeaveAFadeClosing();

 private:
  static ZAN::G_WINDOW_MANAGER* fGetWindowManagerOrDie();

  std::string windowList;
  std::vector<std::pair<std::string, std::string>> extraFiles;
};

// The level browser's grid file: tiles of 3 x 2 a page.
std::string fLevelGrid(int tiles);
// The pack browser's grid file: tiles of 2 x 1 a page.
std::string fPackGrid(int tiles);

// The texts of the test's string table: "[key]" for each key the fixture's
// windows use, so a label shows which key it was given.
std::wstring fKeyText(const std::string& key);

}  // namespace game::test
