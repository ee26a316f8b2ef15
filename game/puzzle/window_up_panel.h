#pragma once

#include <string>

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/windows/window.h"

namespace ZAN {
class ZC_BITMAP_FONT;
}

namespace game {

// A strip over a level: its elapsed time as "mm:ss" and its name, drawn
// with fonts of the font list, and a pause button (control 2) that pauses
// the level and opens "GP_Menu". The level runs again whenever the strip
// is active again, that is once no modal window above it is left.
// No row of the window factory makes one.
class GG_WINDOW_UP_PANEL : public ZAN::G_WINDOW {
 public:
  static constexpr int PAUSE = 2;

  // Reads `settings`: `font_time`, `font_name` (names in the font list),
  // `pos_time`, `pos_name` ("x y") and `fnt_time_color`, `fnt_name_color`
  // (hexadecimal ARGB).
  explicit GG_WINDOW_UP_PANEL(pugi::xml_node root);

  // Seconds of play, read at every draw; null draws no time.
  void fSetTimeSource(const float* seconds) { elapsed = seconds; }
  void fSetLevelName(const std::wstring& name) { levelName = name; }

  void fDraw() override;
  void fOnActivate() override;
  void fOnCommand(int id) override;

 private:
  ZAN::ZC_BITMAP_FONT* timeFont = nullptr;
  ZAN::ZC_BITMAP_FONT* nameFont = nullptr;
  ZAN::ZS_VECTOR2 timePosition;
  ZAN::ZS_VECTOR2 namePosition;
  ZAN::ZS_COLOR timeColor;
  ZAN::ZS_COLOR nameColor;
  const float* elapsed = nullptr;
  std::wstring levelName;
};

}  // namespace game
