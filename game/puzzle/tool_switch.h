#pragma once

#include <pugixml.hpp>

#include <cstdint>
#include <memory>

namespace ZAN {
class ZC_GUI_CHECKBOX_INTERFACE;
}

namespace game {

// The fill / cross switch: a check box, on for fill. Without one the tool
// is always fill.
class GG_TOOL_SWITCH {
 public:
  GG_TOOL_SWITCH();
  ~GG_TOOL_SWITCH();

  // False for a null element; else the element's first child becomes the
  // widget when it makes a check box, and nothing otherwise.
  bool fLoad(pugi::xml_node element);
  // -109 when the widget took the press.
  int fOnKeyDown(int key);
  void fUpdate();
  void fDraw();
  void fLoadGraphics();
  void fReleaseGraphics();
  // Animated by the widget.
  void fSetChecked(bool on);
  bool fIsFill() const;
  void fSetBlocked(bool on) { blocked = on; }
  bool fIsBlocked() const { return blocked; }
  bool fHasWidget() const { return widget != nullptr; }

 private:
  uint8_t blocked = 0;
  uint8_t graphicsLoaded = 0;
  std::unique_ptr<ZAN::ZC_GUI_CHECKBOX_INTERFACE> widget;
};

}  // namespace game
