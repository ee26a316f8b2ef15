#pragma once

#include <pugixml.hpp>

#include <memory>
#include <string>
#include <vector>

#include "engine/windows/window.h"

namespace ZAN {

// Makes the window of one window file, or null for a file it refuses.
using ZT_WINDOW_FACTORY = G_WINDOW* (*)(const pugi::xml_document& document);

// Owns every window made from the window list and decides which are open,
// in what order they are drawn and which see the input. The open list has
// the top window first: higher layers first, and within a layer the window
// opened last. Input goes from the top down and stops after the first
// window that takes it or is modal.
//
// Callbacks open and close windows while the manager walks its open list,
// so every walk goes over a copy of the list taken when it starts and skips
// windows that have left the list since; a window opened during a walk is
// first updated in the next frame. A window that asks to be opened again
// while its own close is finishing in the update pass is opened once the
// pass is over.
//
// No lock: the game keeps its loader thread and its main thread apart.
class G_WINDOW_MANAGER {
 public:
  explicit G_WINDOW_MANAGER(ZT_WINDOW_FACTORY factory);
  ~G_WINDOW_MANAGER();
  G_WINDOW_MANAGER(const G_WINDOW_MANAGER&) = delete;
  G_WINDOW_MANAGER& operator=(const G_WINDOW_MANAGER&) = delete;

  // Every child of the list's root with a "file" names a window file; a
  // missing or refused file is skipped. False without the list.
  bool fLoadScenes(const std::string& listName);

  // Names compare exactly; null when no window has the name.
  G_WINDOW* fFindWindow(const std::string& name) const;
  G_WINDOW* fFindOpenWindow(const std::string& name) const;
  // Opening, open or closing.
  bool fIsOpen(const std::string& name) const { return fFindOpenWindow(name) != nullptr; }
  // A window that is shown (a closing one included) is returned unchanged.
  G_WINDOW* fOpenWindow(const std::string& name, bool immediate);
  // Null when no open window has the name.
  G_WINDOW* fCloseWindow(const std::string& name, bool immediate);
  void fCloseAll();
  G_WINDOW* fLoadWindow(const std::string& name);
  G_WINDOW* fUnloadWindow(const std::string& name);
  void fUnloadAll(bool force);
  void fRefreshWindow(const std::string& name);
  // Closed windows too.
  void fRefreshAll();
  void fSendMessage(const std::string& name, int a, int b);

  // Every window from the top down to the first modal one is activated
  // (again, when it is active already), every window below it deactivated.
  void fUpdateActivation();
  // Stable: within a layer the order stays.
  void fSortByLayer();

  // The update pass ends after a window that has finished closing, which
  // leaves the list.
  void fUpdate();
  // From the bottom to the top.
  void fDraw();
  void fOnKeyDown(int key);
  void fOnKeyUp(int key);
  void fOnMouseMove();

 private:
  bool fIsListed(const G_WINDOW* window) const;
  void fInputWalk(int (*deliver)(G_WINDOW& window, int key), int key);
  void fOpen(G_WINDOW* window, bool immediate);

  struct ZS_QUEUED_OPEN {
    G_WINDOW* window;
    bool immediate;
  };

  ZT_WINDOW_FACTORY factory;
  std::vector<G_WINDOW*> openWindows;
  std::vector<std::unique_ptr<G_WINDOW>> windows;
  std::vector<ZS_QUEUED_OPEN> queuedOpens;
  bool updating = false;
};

}  // namespace ZAN
