/*
 * Builds a tile's widgets from its XML element and hands loading, releasing and drawing on to
 * them; a tile without widgets skips all three.
 */
#include "game/screens/widget_tile.h"

#include <cstdint>

#include "engine/gui/gui_layout.h"
#include "game/app/game_services.h"
#include "game/screens/localize.h"

namespace game {

GG_WIDGET_TILE::GG_WIDGET_TILE(pugi::xml_node element, int index) : G_PAGES_ITEM(element, index) {
  if (pugi::xml_node layout = element.child("GUI")) {
    widgets = std::make_unique<ZAN::ZC_GUI_CONTAINER>();
    // Hanging the root on the tile's transform makes the widgets follow the tile.
    widgets->fGetRoot()->fGetTransform()->parent = &transform;
    ZAN::fLoadGuiLayout(widgets.get(), layout, nullptr);
    fLocalizeGuiTree(widgets->fGetRoot());
  }
  ZAN::ZS_VECTOR2 read;
  read.fParse(element.attribute("size").value());
  // Fractions are cut off: "120.7 80" gives 120 by 80.
  size = ZAN::ZS_POINT(static_cast<int32_t>(read.x), static_cast<int32_t>(read.y));
}

void GG_WIDGET_TILE::fLoadResources() {
  if (widgets) widgets->fLoadResources();
}

void GG_WIDGET_TILE::fReleaseResources() {
  if (widgets) widgets->fReleaseResources();
}

void GG_WIDGET_TILE::fDraw() {
  if (widgets) widgets->fDraw();
}

}  // namespace game
