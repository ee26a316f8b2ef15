#pragma once

#include "engine/gui/gui_layout.h"

namespace ZAN {

// The readers of SLIDER12 and SLIDER13.
void fAddSliderGuiReaders(ZT_GUI_READER_TABLE& readers);

}  // namespace ZAN
