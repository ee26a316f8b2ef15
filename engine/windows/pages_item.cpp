/*
 * Receives the grid's messages and passes them to the item's virtual operations, so a subclass
 * overrides those and need not know the message numbers. Sizes go back as the int result, and key
 * answers pass through unchanged for the grid to compare with RC_STOP.
 */
#include "engine/windows/pages_item.h"

#include <cstdint>

namespace ZAN {

G_PAGES_ITEM::G_PAGES_ITEM(pugi::xml_node, int index) { id = static_cast<uint32_t>(index); }

int G_PAGES_ITEM::fHandleMessage(int message, float a, float b, float, void* data) {
  // data carries a small number only for the button messages; for MSG_SET_PARENT it is a real
  // pointer and key goes unused.
  const int key = static_cast<int>(reinterpret_cast<intptr_t>(data));
  switch (message) {
    case MSG_TICK: fUpdate(); return 0;
    case MSG_DRAW: fDraw(); return 0;
    case MSG_SET_POSITION: transform.fSetPosition(a, b, 0.0f); return 1;
    // The cast drops the fraction, so a width of 100.7 is laid out as 100.
    case MSG_GET_WIDTH: return static_cast<int>(fGetWidth());
    case MSG_GET_HEIGHT: return static_cast<int>(fGetHeight());
    case MSG_SET_PARENT: transform.parent = static_cast<ZS_TRANSFORM3*>(data); return 0;
    case MSG_BUTTON_DOWN: return fOnKeyDown(key);
    case MSG_BUTTON_UP: return fOnKeyUp(key);
    case MSG_POINTER_MOVE: return fOnMouseMove();
    case MSG_LOAD_RESOURCES: fLoadResources(); return 1;
    case MSG_RELEASE_RESOURCES: fReleaseResources(); return 1;
    case MSG_REFRESH: fRefresh(); return 1;
    default: return 0;  // MSG_SET_HOT_SPOT too: items centre themselves
  }
}

}  // namespace ZAN
