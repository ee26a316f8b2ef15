/*
 * Passes loading, drawing and input on to five controls and tells the listeners which one was
 * used. A press is offered to the tool switch, hint, pause and store button in that order, and the
 * first non-zero answer ends the search. A release is not exclusive: pause, store button and reset
 * zone each get it. The reset zone takes no part in presses and reports on release alone.
 */
#include "game/puzzle/control_panel.h"

#include <algorithm>
#include <cstdio>

#include "engine/SERVICE/game.h"
#include "engine/resources/repository.h"
#include "game/app/game_config.h"

namespace game {

// The two level and callback pairs go to separate controls: the first to the hint button, the
// second to the reset zone.
GG_CONTROL_PANEL::GG_CONTROL_PANEL(GG_GAMEPLAY* level, GG_LEVEL_CALLBACK onHint, GG_GAMEPLAY* resetLevel,
                                   GG_LEVEL_CALLBACK onReset)
    : hintButton(level, onHint), resetZone(resetLevel, onReset) {}

bool GG_CONTROL_PANEL::fLoad() {
  const pugi::xml_document* ambient = ZAN::zcAPP_REPOSITORY ? ZAN::zcAPP_REPOSITORY->fGetXml(AMBIENT_FILE) : nullptr;
  if (ambient == nullptr) {
    std::fprintf(stderr, "controls: \"%s\" is missing\n", AMBIENT_FILE);
    return false;
  }
  // A failure ends the chain, so later controls stay unread and the tool switch below is skipped
  // as well.
  bool loaded = hintButton.fReadXml() && pause.fReadXml() &&
                storeButton.fReadXml(fGetEditionConfig().store_button) && resetZone.fReadXml();
  if (loaded) {
    // The tool switch is read from an element of the ambient document, which therefore stays held
    // until this is done.
    loaded = toolSwitch.fLoad(ambient->document_element().child("check_mode"));
    if (!loaded) std::fprintf(stderr, "controls: \"%s\" has no check_mode\n", AMBIENT_FILE);
  }
  ZAN::zcAPP_REPOSITORY->fReleaseXml(ambient);
  return loaded;
}

void GG_CONTROL_PANEL::fLoadGraphics() {
  toolSwitch.fLoadGraphics();
  hintButton.fLoadGraphics();
  pause.fLoadGraphics();
  storeButton.fLoadGraphics();
  resetZone.fLoadGraphics();
}

void GG_CONTROL_PANEL::fReleaseGraphics() {
  toolSwitch.fReleaseGraphics();
  hintButton.fReleaseGraphics();
  pause.fReleaseGraphics();
  storeButton.fReleaseGraphics();
  resetZone.fReleaseGraphics();
}

int GG_CONTROL_PANEL::fUpdate() {
  toolSwitch.fUpdate();
  hintButton.fUpdate();
  resetZone.fUpdate();
  pause.fUpdate();
  storeButton.fUpdate();
  return 0;
}

void GG_CONTROL_PANEL::fDrawToolAndHint() {
  toolSwitch.fDraw();
  hintButton.fDraw();
}

void GG_CONTROL_PANEL::fTell(void (cControlDelegate::*operation)()) {
  // Listeners are told in the order they were added. None may call fAddListener from its
  // operation, since growing the vector would invalidate this loop.
  for (cControlDelegate* listener : listeners) (listener->*operation)();
}

int GG_CONTROL_PANEL::fOnKeyDown(int key) {
  // The listeners hear of the press after the control has handled it, so they see its new state.
  if (const int answer = toolSwitch.fOnKeyDown(key)) {
    fTell(&cControlDelegate::fOnToolPressed);
    return answer;
  }
  if (const int answer = hintButton.fOnKeyDown(key)) {
    fTell(&cControlDelegate::fOnHintPressed);
    return answer;
  }
  if (const int answer = pause.fOnKeyDown(key)) {
    fTell(&cControlDelegate::fOnPausePressed);
    return answer;
  }
  if (const int answer = storeButton.fOnKeyDown(key)) {
    fTell(&cControlDelegate::fOnStorePressed);
    return answer;
  }
  return 0;
}

int GG_CONTROL_PANEL::fOnKeyUp(int key) {
  pause.fOnKeyUp(key);
  storeButton.fOnKeyUp(key);
  // A non-zero answer only triggers the notice; the method still returns 0, so the caller never
  // sees a release as taken.
  if (resetZone.fOnKeyUp(key) != 0) fTell(&cControlDelegate::fOnSelectionReset);
  return 0;
}

int GG_CONTROL_PANEL::fOnMouseMove() {
  pause.fOnMouseMove();
  storeButton.fOnMouseMove();
  resetZone.fOnMouseMove();
  return 0;
}

// The pause control has no flag here and keeps the state it has.
void GG_CONTROL_PANEL::fSetBlocked(bool hint, bool tool, bool store, bool reset) {
  hintButton.fSetBlocked(hint);
  toolSwitch.fSetBlocked(tool);
  storeButton.fSetBlocked(store);
  resetZone.fSetBlocked(reset);
}

void GG_CONTROL_PANEL::fAddListener(cControlDelegate* listener) {
  // Null and repeated listeners are ignored, so one listener hears each use once. The panel does
  // not own them and offers no removal, so they must stay alive as long as it can call them.
  if (listener == nullptr || std::find(listeners.begin(), listeners.end(), listener) != listeners.end()) return;
  listeners.push_back(listener);
}

void GG_CONTROL_PANEL::fSetHintCount(uint32_t count) {
  hintButton.fSetCount(static_cast<int32_t>(count));
  storeButton.fSetHintCount(static_cast<int32_t>(count));
}

}  // namespace game
