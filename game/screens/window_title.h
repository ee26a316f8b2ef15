#pragma once

#include <string>

#include "engine/windows/window.h"

namespace game {

// The title's buttons: play (1) fades to the packs, options (2) opens the
// options, quit (3) asks "Confirm_Exit" first. Without a profile, play and
// options first ask for a name and make the profile.
class GG_WINDOW_TITLE : public ZAN::G_WINDOW {
 public:
  static constexpr int PLAY = 1;
  static constexpr int OPTIONS = 2;
  static constexpr int QUIT = 3;

  explicit GG_WINDOW_TITLE(pugi::xml_node root) : G_WINDOW(root) {}

  void fOnCommand(int id) override;

 private:
  void fOnPlay();
  void fOnOptions();
  void fAskExit();
  void fFadeToPacks();
  static void fOnFadeToPacksOpened(void* data);
  static void fOnExitAnswer(void* data, bool yes);
  static void fOnPlayPlayerMade(void* data, bool ok, const std::wstring& name);
  static void fOnOptionsPlayerMade(void* data, bool ok, const std::wstring& name);
};

}  // namespace game
