#pragma once

#include <string>

#include "game/screens/widget_tile.h"

namespace game {

// A pack's tile in the pack browser: the widgets of its "GUI" element on a
// tile of "size". Images 1 (badge of the newest open pack), 2 (closed), 4
// (open) and 7 (never shown) and labels 3 (stars needed) and 5 (progress)
// are the code's; the rest is the tile's art. Either mouse button clicks.
class gPackItem : public GG_WIDGET_TILE {
 public:
  static constexpr int BADGE = 1;
  static constexpr int CLOSED = 2;
  static constexpr int STARS_NEEDED = 3;
  static constexpr int OPEN = 4;
  static constexpr int PROGRESS = 5;
  static constexpr int HIDDEN = 7;

  gPackItem(pugi::xml_node element, int index);

  void fUpdate() override;
  // RC_STOP while the mouse is on the tile, whatever the key.
  int fOnKeyUp(int key) override;

  void fSetImageVisible(int imageId, bool visible);
  void fSetOpen(bool value);
  void fHideImage7() { fSetImageVisible(HIDDEN, false); }
  void fSetProgressText(const std::wstring& text) { fSetLabel(PROGRESS, text); }
  void fSetStarsNeededText(const std::wstring& text) { fSetLabel(STARS_NEEDED, text); }
  bool fIsOpen() const { return open; }

 private:
  void fSetLabel(int labelId, const std::wstring& text);

  bool open = false;
};

}  // namespace game
