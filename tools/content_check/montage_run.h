#pragma once

#include <map>
#include <utility>
#include <string>
#include <vector>

#include "tools/content_check/montage_sheet.h"

namespace ZAN {
class G_WINDOW;
}

namespace game {
class G_LOADER_SCREEN;
}

namespace game::montage {

// What a window is shown over: the screen a player sees it on.
enum GG_BACKDROP { BD_NONE, BD_TITLE, BD_MENU, BD_PACKS, BD_LEVELS, BD_TROPHIES, BD_LEVEL };

// Runs the game in this process through its own start-up, loading job and
// shutdown, on the window and renderer the engine makes (SDL's off-screen
// driver when asked for by name), and draws every screen of the sheet with
// a fixed time step: the splashes and the loading screen as they pass, then,
// for a player with some progress, each window of the window list over its
// backdrop, every further page of the browsers, and the first level of each
// size in the packs.
class GG_MONTAGE_RUN {
 public:
  explicit GG_MONTAGE_RUN(GG_MONTAGE_SHEET& sheet) : sheet(sheet) {}

  // False when the game did not start or load (the reason in `fault`).
  bool fRun();
  const std::string& fGetFault() const { return fault; }

 private:
  // One frame of `seconds` through the game's draw slot; the screen is read
  // back into `shot` when it is given.
  void fFrame(float seconds, GG_FRAME* shot = nullptr);
  void fAddTile(const std::string& name, const GG_FRAME& shot);
  GG_FRAME fCaption(const std::string& name);

  bool fLoad();
  // Bounded: a job that hangs leaves the loading unfinished.
  static void fAwaitJob(G_LOADER_SCREEN& screen);
  void fMakePlayer();
  std::vector<std::string> fListedWindows();
  // Every window closed, the level left; the frames until they are gone.
  void fCloseEverything();
  void fOpenBackdrop(GG_BACKDROP backdrop);
  void fOpenAsThePlayerSees(const std::string& name);
  // The window opened over its backdrop and drawn once no window moves any
  // more; a window that closes itself is drawn at its last frame.
  bool fShowWindow(const std::string& name, GG_BACKDROP backdrop, GG_FRAME& shot);
  // A tile for each page after the first.
  void fShowPages(const std::string& name, GG_BACKDROP backdrop,
                  std::vector<std::pair<std::string, GG_FRAME>>& shots);
  void fShowLevels(std::vector<std::pair<std::string, GG_FRAME>>& shots);
  bool fStartFirstLevel(int packId);
  bool fAnyWindowMoving() const;
  // The finish window's stars come one after another after its opening.
  bool fIsPoppingStars(const std::string& name) const;

  GG_MONTAGE_SHEET& sheet;
  std::string fault;
  std::vector<std::string> windows;
  int frameWidth = 0;
  int frameHeight = 0;
};

}  // namespace game::montage
