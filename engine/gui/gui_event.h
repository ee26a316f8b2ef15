#pragma once

#include <cstdint>

namespace ZAN {

// What a widget reports to its holder: its id and the GE_* code of its
// latest report (0 when its last handler reported nothing). Every widget
// embeds one; the tree walks hand back a pointer to it.
struct ZS_GUI_EVENT_RECORD {
  uint32_t id = 0;
  int event = 0;
};

// The widget kinds, one per class; windows check it before they cast.
enum ZS_GUI_TYPE {
  GT_OBJECT = 0,
  GT_BUTTON = 1,
  GT_CHECKBOX = 2,
  GT_TEXTBOX = 3,
  GT_LINEBOX = 4,
  GT_PROGRESS_BAR = 5,
  GT_PANEL = 7,
  GT_LABEL = 8,
  GT_IMAGE = 9,
  GT_SLIDER = 11,
  GT_WLABEL = 13,
  GT_LISTBOX = 14,
  GT_PANEL9 = 15,
  GT_CHECKBOX_IOS = 16,
};

// The codes a widget puts into its record.
enum ZS_GUI_EVENT {
  GE_ENTER = 3,
  GE_LEAVE = 4,
  GE_PRESS = 7,
  GE_CLICK = 8,
  GE_DRAG = 9,
  GE_CHANGE = 10,
  GE_FOCUS = 11,
};

// Press, click and focus move the active flags along the tree; the other
// codes leave them alone.
inline bool fIsActivatingEvent(int event) { return event == GE_PRESS || event == GE_CLICK || event == GE_FOCUS; }

}  // namespace ZAN
