/*
 * Replaces the keys held by wide labels with their table texts in one recursive walk, parent
 * before children.
 */
#include "game/screens/localize.h"

#include "engine/gui/gui_labels.h"
#include "engine/objects/string_table.h"
#include "engine/text/utf8.h"
#include "game/app/game_services.h"

namespace game {

void fLocalizeGuiTree(ZAN::ZC_GUI_OBJECT* widget) {
  if (!widget) return;
  if (widget->fGetType() == ZAN::GT_WLABEL) {
    auto* label = static_cast<ZAN::ZC_GUI_WLABEL*>(widget);
    // The table is searched by a narrow key, so the label's wide text is encoded as UTF-8 first.
    label->fSetText(fGetStringTable()->fGetWideText(ZAN::fEncodeUtf8(label->fGetText()).c_str()));
  }
  for (const auto& child : widget->fGetChildren()) fLocalizeGuiTree(child.get());
}

}  // namespace game
