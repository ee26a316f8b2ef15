#pragma once

#include <string>
#include <utility>
#include <vector>

#include "engine/objects/gameplay.h"
#include "game/app/game_player.h"
#include "game/screens/shop_rules.h"
#include "windows/window_fixture.h"

namespace ZAN {
class ZC_FILE_SYSTEM;
}

namespace game::test {

// A level screen that reports a running level and the hint refill as told,
// and notes the events and resumes it gets.
class GG_STAND_IN_LEVEL : public ZAN::G_GAMEPLAY, public GG_HINT_REFILLS {
 public:
  bool fLoadLevel(const std::string&) override { return true; }
  bool fUnloadLevel() override { return true; }
  int fUpdate() override { return 0; }
  void fDraw() override {}
  void fOnKeyUp(int) override {}
  void fOnKeyDown(int) override {}
  void fOnMouseMove() override {}
  void fOnEvent(const std::string& name, const std::string& parameter) override {
    notes.push_back(name + " " + parameter);
  }
  void fUnusedHook() override {}
  void fPause() override { paused = true; }
  void fResume() override { paused = false; }
  void fRestart() override {}
  void fLoadGraphics() override {}
  void fReleaseGraphics() override {}
  bool fCanRefillHints() const override { return canRefill; }

  bool canRefill = false;
  std::vector<std::string> notes;
};

// The window fixture with the game's services around it (saving allowed,
// the per-user folder in a temporary XDG_DATA_HOME), the mono font listed
// as "mono" and "names", plain art, and the windows of this family made by
// the game's factory from small window files: "Options", "Credits", "Help",
// "Players", "Players_EditBox", "Players_Confirm_Del", "Shop" (on the grid
// of the given text), "GP_Menu", "Title" and "Title_Top".
class GG_OPTIONS_TEST : public ZAN::test::ZC_WINDOW_TEST {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Mounts the tree, reads the fonts, the strings, the catalogue and the
  // window list; the shop grid and the catalogue are given as text.
  void fLoad(const std::string& shopGrid, const std::string& catalogue);
  // What the platform and the engine report of the desktop.
  static void fSetDesktop(int width, int height);
  // A profile added to the list (the first becomes current).
  static GG_PLAYER* fAddPlayer(const std::wstring& name);
  static void fFrames(int count);
  static void fCommand(const std::string& window, int id);
  // Types one character into the open windows with a key press and
  // release, as the platform layer pairs a key with its text.
  void fTypeChar(wchar_t c);
  void fTypeText(const std::wstring& text);
  // A file of the per-user folder, whole; empty when it is missing.
  std::string fUserFile(const std::string& name) const;

  std::string userData;

 private:
  ZAN::ZC_FILE_SYSTEM* previousFileSystem = nullptr;
  std::string previousXdg;
  bool hadXdg = false;
};

}  // namespace game::test
