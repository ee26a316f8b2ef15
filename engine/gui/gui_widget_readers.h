#pragma once

#include "engine/gui/gui_layout.h"

namespace ZAN {

// The readers of the further widgets: LINEBOX, CHECKBOX, CHECKBOX_IOS,
// PANEL, PANEL9, SIMPLESLIDER, LISTBOX, PROGRESS_BAR, ANIMATION_BAR, SLIDER12 and SLIDER13.
void fAddWidgetGuiReaders(ZT_GUI_READER_TABLE& readers);

}  // namespace ZAN
