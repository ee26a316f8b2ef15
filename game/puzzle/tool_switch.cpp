/*
 * Wraps an optional check box built from a layout element and forwards presses, updates and
 * drawing to it. A load can succeed and still leave no widget, so the methods test for it first.
 */
#include "game/puzzle/tool_switch.h"

#include "engine/gui/gui_checkboxes.h"
#include "engine/gui/gui_layout.h"
#include "game/puzzle/base_control.h"

namespace game {

GG_TOOL_SWITCH::GG_TOOL_SWITCH() = default;
// Defined here because the header only declares the check box, and unique_ptr needs the full type
// to delete it.
GG_TOOL_SWITCH::~GG_TOOL_SWITCH() = default;

bool GG_TOOL_SWITCH::fLoad(pugi::xml_node element) {
  if (!element) return false;
  widget.reset();
  std::unique_ptr<ZAN::ZC_GUI_OBJECT> made(ZAN::fCreateGuiObject(element.first_child()));
  // Ownership moves only for a check box; an object of another kind stays with made and is deleted
  // on return.
  if (auto* box = dynamic_cast<ZAN::ZC_GUI_CHECKBOX_INTERFACE*>(made.get())) {
    made.release();
    widget.reset(box);
  }
  return true;
}

int GG_TOOL_SWITCH::fOnKeyDown(int) {
  if (blocked || !widget) return 0;
  return widget->fDispatchKeyDown() != nullptr ? GG_BASE_CONTROL::TAKEN : 0;
}

void GG_TOOL_SWITCH::fUpdate() {
  if (widget) widget->fDispatchUpdate();
}

void GG_TOOL_SWITCH::fDraw() {
  if (widget) widget->fDrawTree();
}

void GG_TOOL_SWITCH::fLoadGraphics() {
  if (graphicsLoaded) return;
  if (widget) widget->fLoadResourcesTree();
  graphicsLoaded = 1;
}

void GG_TOOL_SWITCH::fReleaseGraphics() {
  if (widget) widget->fReleaseResourcesTree();
  graphicsLoaded = 0;
}

void GG_TOOL_SWITCH::fSetChecked(bool on) {
  if (widget) widget->fSetChecked(on, false);
}

bool GG_TOOL_SWITCH::fIsFill() const { return widget ? widget->fIsChecked() : true; }

}  // namespace game
