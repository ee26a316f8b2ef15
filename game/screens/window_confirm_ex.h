#pragma once

#include <string>

#include "engine/math/vector.h"
#include "engine/windows/window_confirm.h"

namespace ZAN {
class ZC_BITMAP_FONT;
}

namespace game {

// A question that also draws one line of its own under the message, such
// as the name a deletion concerns: centred on the window's position in the
// font that "SETTINGS" names in "font_extra_text", drawn literally and in
// whatever colour that font last had.
class GG_WINDOW_CONFIRM_EX : public ZAN::G_WINDOW_CONFIRM {
 public:
  explicit GG_WINDOW_CONFIRM_EX(pugi::xml_node root);

  void fDraw() override;
  // The font of the font list; null when the list has no such font.
  void fOnLoad() override;

  void fSetExtraText(const std::wstring& text) { extraText = text; }
  void fSetExtraOffset(int x, int y) { extraOffset.fSet(static_cast<float>(x), static_cast<float>(y)); }
  const std::wstring& fGetExtraText() const { return extraText; }

 private:
  std::wstring extraText;
  ZAN::ZS_VECTOR2 extraOffset;
  std::string fontName;
  ZAN::ZC_BITMAP_FONT* font = nullptr;
};

}  // namespace game
