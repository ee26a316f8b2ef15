#pragma once

#include <cstdint>
#include <string>

#include "engine/windows/window.h"
#include "game/app/trophy_awards.h"
#include "game/screens/shifted_font.h"

namespace ZAN {
class G_WINDOW_MANAGER;
class ZC_GUI_IMAGE;
class ZC_GUI_WLABEL;
class ZC_STRING_TABLE;
}  // namespace ZAN

namespace game {

class gTrophy;

// The pop-up "Trophy_Get" that shows one newly awarded trophy: its title
// and description printed with the fonts of "settings" (fontTitle,
// fontDescription, each with a "shift" from the window's place), its open
// picture in image 2 and its bonus in label 3, whose first text is the
// format of every bonus shown. Control 1 closes it.
class GG_WINDOW_TROPHY_GET : public ZAN::G_WINDOW {
 public:
  static constexpr const char* NAME = "Trophy_Get";

  static constexpr int CLOSE = 1;
  static constexpr int IMAGE = 2;
  static constexpr int BONUS = 3;

  explicit GG_WINDOW_TROPHY_GET(pugi::xml_node root);

  // Opens the manager's pop-up for the trophy with both callbacks set (null
  // ones clear what an earlier opening left); false while it is open or
  // when the manager holds no such pop-up.
  static bool fShow(ZAN::G_WINDOW_MANAGER& windows, const ZAN::ZC_STRING_TABLE& strings, const gTrophy& trophy,
                    const GG_TROPHY_POPUP_CALLBACKS& callbacks);

  // The texts of the trophy's keys, its open image and its bonus.
  void fSetTrophy(const gTrophy* trophy, const ZAN::ZC_STRING_TABLE& strings);
  void fOnDrawOver() override;
  void fOnCommand(int id) override;

  const std::wstring& fGetTitle() const { return title; }
  const std::wstring& fGetDescription() const { return description; }
  const std::string& fGetImage() const { return image; }
  int32_t fGetBonus() const { return bonus; }

 private:
  std::wstring title;
  std::wstring description;
  std::string image;
  int32_t bonus = 0;
  std::wstring bonusFormat;
  bool formatTaken = false;
  GG_SHIFTED_FONT titleFont;
  GG_SHIFTED_FONT descriptionFont;
  ZAN::ZC_GUI_WLABEL* bonusLabel = nullptr;
  ZAN::ZC_GUI_IMAGE* picture = nullptr;
};

}  // namespace game
