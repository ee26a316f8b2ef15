#pragma once

namespace ZAN {
class ZC_GUI_OBJECT;
}

namespace game {

// Every wide label at and below the widget (children of any widget, labels'
// too) shows the string-table text of the key it held; a missing key shows
// "etwas". Run once per tree: a second walk would take the texts for keys.
void fLocalizeGuiTree(ZAN::ZC_GUI_OBJECT* widget);

}  // namespace game
