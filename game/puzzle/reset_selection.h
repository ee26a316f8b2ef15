#pragma once

#include <cstdint>

#include "engine/math/color.h"
#include "engine/objects/animation.h"
#include "engine/objects/base_list.h"
#include "game/puzzle/base_control.h"
#include "game/puzzle/hint_button.h"

namespace game {

// The bin: lit while a drag runs, red under the pointer, and a drag let go
// over it claims nothing. A click on it without a drag flashes a tip.
class GG_RESET_SELECTION : public GG_BASE_CONTROL {
 public:
  static constexpr const char* FILE = "reset_selection.xml";
  static constexpr const char* FEEDBACK_WINDOW = "GP_FeedBack_Reset";

  GG_RESET_SELECTION(GG_GAMEPLAY* level, GG_LEVEL_CALLBACK onReset);
  ~GG_RESET_SELECTION() override;

  // False only when the file is missing.
  bool fReadXml() { return fReadFile(FILE); }
  void fShow();
  void fHide();

  void fDraw() override;
  int fUpdate() override;
  int fOnMouseMove() override;
  // -109 when the release cancelled the drag.
  int fOnKeyUp(int key) override;
  int fOnKeyDown(int) override { return 0; }
  void fLoadGraphics() override;
  void fReleaseGraphics() override;

  bool fIsShown() const { return shown != 0; }
  bool fIsHovered() const { return hovered != 0; }
  uint32_t fGetZoneColor() const { return zone.fGetColor(); }
  const ZAN::G_ANIMATION& fGetZone() const { return zone; }

 private:
  bool fReadRoot(pugi::xml_node root) override;
  void fFadeTo(const ZAN::ZS_COLOR& color);

  GG_GAMEPLAY* level;
  GG_LEVEL_CALLBACK onReset;
  uint8_t shown = 0;
  uint8_t hovered = 0;
  ZAN::G_ANIMATION zone;
  float time = 0.0f;
  ZAN::ZS_COLOR beginColor{0xffffffffu};
  ZAN::ZS_COLOR midColor{0xffffffffu};
  ZAN::ZS_COLOR endColor{0xffffffffu};
  ZAN::ZC_BASE_LIST movers;
};

}  // namespace game
