#pragma once

#include "engine/gui/gui_layout.h"

namespace ZAN {

// The readers of the core widgets: IMAGE, LABEL, WLABEL, BUTTON5 and
// BUTTON2. Each further widget family adds a function like this one, called
// where the reader table is first filled (gui_layout.cpp).
void fAddCoreGuiReaders(ZT_GUI_READER_TABLE& readers);

}  // namespace ZAN
