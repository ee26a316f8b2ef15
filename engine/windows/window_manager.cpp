/*
 * Builds the windows from a list file and runs them frame by frame. The vector windows owns them
 * for the manager's life, while openWindows holds bare pointers to those in use, top first.
 * Opening loads a window, lists it and starts its transition; closing only starts the transition,
 * and the window leaves openWindows in an fUpdate pass, once its own update answers 0. Input walks
 * that list from the front, drawing from the back. An open asked for while the window's close is
 * finishing waits in queuedOpens until the update pass ends.
 */
#include "engine/windows/window_manager.h"

#include <algorithm>

#include "engine/SERVICE/game.h"
#include "engine/resources/lookup_log.h"
#include "engine/resources/repository.h"

namespace ZAN {

G_WINDOW_MANAGER::G_WINDOW_MANAGER(ZT_WINDOW_FACTORY factory) : factory(factory) {}

G_WINDOW_MANAGER::~G_WINDOW_MANAGER() = default;

bool G_WINDOW_MANAGER::fLoadScenes(const std::string& listName) {
  pugi::xml_document* list = zcAPP_REPOSITORY->fGetXml(listName);
  if (!list) return false;
  for (pugi::xml_node child : list->document_element().children()) {
    pugi::xml_attribute file = child.attribute("file");
    if (!file) continue;
    // What the window's file names is asked for on the file's behalf.
    const ZC_MISS_ASKER asker(file.as_string());
    pugi::xml_document* document = zcAPP_REPOSITORY->fGetXml(file.as_string());
    if (!document) continue;
    if (G_WINDOW* window = factory ? factory(*document) : nullptr) {
      window->fSetManager(this);
      windows.emplace_back(window);
    }
    // The window has read what it needs.
    zcAPP_REPOSITORY->fReleaseXml(document);
  }
  // Only after the loop, since the nodes and file names read there belong to this document.
  zcAPP_REPOSITORY->fReleaseXml(list);
  return true;
}

// Of several windows with the same name, the one loaded first is found.
G_WINDOW* G_WINDOW_MANAGER::fFindWindow(const std::string& name) const {
  for (const auto& window : windows) {
    if (window->fGetName() == name) return window.get();
  }
  return nullptr;
}

G_WINDOW* G_WINDOW_MANAGER::fFindOpenWindow(const std::string& name) const {
  for (G_WINDOW* window : openWindows) {
    if (window->fGetName() == name) return window;
  }
  return nullptr;
}

bool G_WINDOW_MANAGER::fIsListed(const G_WINDOW* window) const {
  return std::find(openWindows.begin(), openWindows.end(), window) != openWindows.end();
}

G_WINDOW* G_WINDOW_MANAGER::fOpenWindow(const std::string& name, bool immediate) {
  G_WINDOW* window = fFindWindow(name);
  if (!window) fRecordMiss(ZE_MISS::WINDOW, name);
  if (!window || window->fIsShown()) return window;
  if (updating && fIsListed(window)) {
    // Its close is finishing in this pass: its timer is running and it is
    // still listed.
    queuedOpens.push_back({window, immediate});
    return window;
  }
  fOpen(window, immediate);
  return window;
}

void G_WINDOW_MANAGER::fOpen(G_WINDOW* window, bool immediate) {
  // A window asked for twice in one pass is queued twice; the second entry finds it shown and
  // stops here.
  if (window->fIsShown()) return;
  window->fLoad();
  // Listed before its transition starts, so that callbacks run by window->fOpen already find it
  // among the open windows.
  openWindows.insert(openWindows.begin(), window);
  // While the new window is still at the front.
  if (window->fIsModal()) fUpdateActivation();
  window->fOpen(immediate);
  // Moves it behind higher layers: a new window of layer 1 put in front of layers 2, 1, 0 ends up
  // second, ahead of the older layer 1.
  fSortByLayer();
}

G_WINDOW* G_WINDOW_MANAGER::fCloseWindow(const std::string& name, bool immediate) {
  G_WINDOW* window = fFindOpenWindow(name);
  if (window) window->fClose(immediate);
  return window;
}

void G_WINDOW_MANAGER::fCloseAll() {
  const std::vector<G_WINDOW*> walk = openWindows;
  for (G_WINDOW* window : walk) {
    if (fIsListed(window)) window->fClose(false);
  }
}

G_WINDOW* G_WINDOW_MANAGER::fLoadWindow(const std::string& name) {
  G_WINDOW* window = fFindWindow(name);
  if (window) window->fLoad();
  return window;
}

G_WINDOW* G_WINDOW_MANAGER::fUnloadWindow(const std::string& name) {
  G_WINDOW* window = fFindWindow(name);
  if (window) window->fUnload(false);
  return window;
}

void G_WINDOW_MANAGER::fUnloadAll(bool force) {
  for (const auto& window : windows) {
    if (window->fIsLoaded()) window->fUnload(force);
  }
  zcAPP_REPOSITORY->fCollect();
}

void G_WINDOW_MANAGER::fRefreshWindow(const std::string& name) {
  if (G_WINDOW* window = fFindWindow(name)) window->fRefresh();
}

void G_WINDOW_MANAGER::fRefreshAll() {
  for (const auto& window : windows) window->fRefresh();
}

void G_WINDOW_MANAGER::fSendMessage(const std::string& name, int a, int b) {
  if (G_WINDOW* window = fFindWindow(name)) window->fOnMessage(a, b);
}

void G_WINDOW_MANAGER::fUpdateActivation() {
  const std::vector<G_WINDOW*> walk = openWindows;
  bool belowModal = false;
  for (G_WINDOW* window : walk) {
    if (!fIsListed(window)) continue;
    if (belowModal) {
      window->fDeactivate();
      continue;
    }
    window->fActivate();
    // Once true it stays true, since the branch above skips this line: with A, modal B, C and D
    // from the top, A and B are activated, C and D deactivated.
    belowModal = window->fIsModal();
  }
}

void G_WINDOW_MANAGER::fSortByLayer() {
  std::stable_sort(openWindows.begin(), openWindows.end(),
                   [](const G_WINDOW* a, const G_WINDOW* b) { return a->fGetLayer() > b->fGetLayer(); });
}

void G_WINDOW_MANAGER::fUpdate() {
  const std::vector<G_WINDOW*> walk = openWindows;
  updating = true;
  for (G_WINDOW* window : walk) {
    if (!fIsListed(window)) continue;
    const int answer = window->fUpdate();
    if (answer == 0) {
      // Before the activation, so that a closed modal window no longer holds down those below it.
      std::erase(openWindows, window);
      if (window->fIsModal()) fUpdateActivation();
      break;
    }
    // Ends the pass as well, but the window stays listed.
    if (answer == 1) break;
  }
  // Cleared before the queue is worked off, so that opens asked for by callbacks inside fOpen go
  // through at once instead of being queued.
  updating = false;
  const std::vector<ZS_QUEUED_OPEN> opens = std::move(queuedOpens);
  queuedOpens.clear();
  for (const ZS_QUEUED_OPEN& open : opens) fOpen(open.window, open.immediate);
}

void G_WINDOW_MANAGER::fDraw() {
  const std::vector<G_WINDOW*> walk = openWindows;
  for (auto window = walk.rbegin(); window != walk.rend(); ++window) {
    if (fIsListed(*window)) (*window)->fDraw();
  }
}

// deliver is a plain function pointer, so the lambdas passed in must capture nothing.
void G_WINDOW_MANAGER::fInputWalk(int (*deliver)(G_WINDOW& window, int key), int key) {
  const std::vector<G_WINDOW*> walk = openWindows;
  for (G_WINDOW* window : walk) {
    if (!fIsListed(window)) continue;
    if (deliver(*window, key) != 0 || window->fIsModal()) return;
  }
}

void G_WINDOW_MANAGER::fOnKeyDown(int key) {
  fInputWalk([](G_WINDOW& window, int pressed) { return window.fOnKeyDown(pressed); }, key);
}

void G_WINDOW_MANAGER::fOnKeyUp(int key) {
  fInputWalk([](G_WINDOW& window, int released) { return window.fOnKeyUp(released); }, key);
}

void G_WINDOW_MANAGER::fOnMouseMove() {
  fInputWalk([](G_WINDOW& window, int) { return window.fOnMouseMove(); }, 0);
}

}  // namespace ZAN
