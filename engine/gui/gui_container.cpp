/*
 * Starts the update and input walks at one root widget and stores each result, null included, so
 * an older event does not linger. The removals drop the stored pointer before they touch the tree,
 * since the record is part of a widget.
 */
#include "engine/gui/gui_container.h"

namespace ZAN {

ZC_GUI_CONTAINER::ZC_GUI_CONTAINER() : root(std::make_unique<ZC_GUI_OBJECT>(0)) {}

ZC_GUI_CONTAINER::~ZC_GUI_CONTAINER() = default;

ZS_GUI_EVENT_RECORD* ZC_GUI_CONTAINER::fUpdate() { return lastEvent = root->fDispatchUpdate(); }
ZS_GUI_EVENT_RECORD* ZC_GUI_CONTAINER::fOnKeyDown() { return lastEvent = root->fDispatchKeyDown(); }
ZS_GUI_EVENT_RECORD* ZC_GUI_CONTAINER::fOnKeyUp() { return lastEvent = root->fDispatchKeyUp(); }
ZS_GUI_EVENT_RECORD* ZC_GUI_CONTAINER::fOnMouseMove() { return lastEvent = root->fDispatchMouseMove(); }

void ZC_GUI_CONTAINER::fRemoveAll() {
  lastEvent = nullptr;
  root->fRemoveAll();
}

void ZC_GUI_CONTAINER::fRemove(ZC_GUI_OBJECT* widget) {
  lastEvent = nullptr;
  root->fRemove(widget);
}

void ZC_GUI_CONTAINER::fRemoveById(int id) {
  lastEvent = nullptr;
  root->fRemoveById(id);
}

}  // namespace ZAN
