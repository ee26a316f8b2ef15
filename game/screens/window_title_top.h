#pragma once

#include <string>

#include "engine/math/color.h"
#include "engine/math/vector.h"
#include "engine/objects/font_list.h"
#include "engine/windows/window.h"

namespace game {

// The title's greeting: "Hello, <name>!" in the big font and, below it, a
// line in the medium font that lights up under the pointer and changes the
// player when clicked. The text hangs off the widget of id 1, moved by the
// settings' shift.
class GG_WINDOW_TITLE_TOP : public ZAN::G_WINDOW {
 public:
  static constexpr int ANCHOR = 1;
  // The change line's own command; no widget has this id.
  static constexpr int CHANGE_PLAYER = 2;

  explicit GG_WINDOW_TITLE_TOP(pugi::xml_node root);

  void fDraw() override;
  int fOnKeyUp(int key) override;
  int fOnMouseMove() override;
  void fOnDeactivate() override;
  void fOnRefresh() override;
  void fOnLoad() override;
  void fOnCommand(int id) override;

  bool fIsHighlighted() const { return currentColor.fToArgb() == highlightColor.fToArgb(); }
  const std::wstring& fGetGreeting() const { return greeting; }
  const std::wstring& fGetPlayerName() const { return playerName; }

 private:
  // Where the greeting is drawn: the anchor's world position moved by the shift.
  ZAN::ZS_VECTOR2 fTextOrigin() const;
  void fOnChangePlayer();
  static void fOnPlayerMade(void* data, bool ok, const std::wstring& name);

  ZAN::ZS_FONT_REF mediumFont;
  ZAN::ZS_FONT_REF bigFont;
  ZAN::ZS_COLOR highlightColor;
  ZAN::ZS_COLOR normalColor;
  ZAN::ZS_VECTOR2 shift;
  const ZAN::ZS_TRANSFORM3* anchor = nullptr;
  std::wstring greeting;
  std::wstring playerName;
  std::wstring changeText;
  ZAN::ZS_COLOR currentColor;
  float halfWidth = 0.0f;
  float halfHeight = 0.0f;
};

}  // namespace game
