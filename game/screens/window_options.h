#pragma once

#include <memory>

#include "engine/windows/window.h"

namespace game {

class GG_PLAYER;

// Sound and music volume, full screen and the game's own cursor: every
// change applies at once; OK saves the profiles, cancel puts back what the
// window found when it opened. Also opens "Help" and "Credits".
class GG_WINDOW_OPTIONS : public ZAN::G_WINDOW {
 public:
  static constexpr int OK = 3;
  static constexpr int CANCEL = 4;
  static constexpr int HELP = 5;
  static constexpr int CREDITS = 6;
  static constexpr int FULLSCREEN = 7;
  static constexpr int GAME_CURSOR = 8;
  static constexpr int SOUND = 9;
  static constexpr int MUSIC = 10;
  static constexpr int FULLSCREEN_CAPTION = 11;

  explicit GG_WINDOW_OPTIONS(pugi::xml_node root);
  ~GG_WINDOW_OPTIONS() override;

  // The window's handling, then 0: only a modal window stops the walk.
  int fOnKeyDown(int key) override;
  int fOnKeyUp(int key) override;
  // A slider that moves applies the volumes while it is dragged.
  int fOnMouseMove() override;
  void fOnOpenBegin() override { fReadSettings(); }
  void fOnCommand(int id) override;

  void fReadSettings();
  void fApplySettings();
  void fRestoreSettings();
  void fOpenCredits();

 private:
  void fSetBox(int id, bool on);
  bool fIsBoxOn(int id) const;
  void fSetSlider(int id, float value);
  float fGetSlider(int id) const;
  // Whether the full-screen box stands in the window (a small desktop
  // hides it, and then the setting is left alone).
  bool fHasFullscreenBox() const;

  GG_PLAYER* player = nullptr;
  std::unique_ptr<GG_PLAYER> copy;
  bool savedFullscreen = false;
};

}  // namespace game
