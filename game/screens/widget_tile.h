#pragma once

#include <memory>

#include "engine/gui/gui_container.h"
#include "engine/math/vector.h"
#include "engine/windows/pages_item.h"

namespace game {

// A page item made of widgets: the layout of its element's "GUI" child
// (texts localised) on a tile of "size" ("w h"), which the grid lays out.
class GG_WIDGET_TILE : public ZAN::G_PAGES_ITEM {
 public:
  GG_WIDGET_TILE(pugi::xml_node element, int index);

  float fGetWidth() const override { return static_cast<float>(size.x); }
  float fGetHeight() const override { return static_cast<float>(size.y); }
  void fLoadResources() override;
  void fReleaseResources() override;
  void fDraw() override;

  ZAN::ZC_GUI_CONTAINER* fGetWidgets() const { return widgets.get(); }

 protected:
  ZAN::ZS_POINT size;
  std::unique_ptr<ZAN::ZC_GUI_CONTAINER> widgets;  // null without "GUI"
};

}  // namespace game
