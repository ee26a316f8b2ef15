#pragma once

#include <cstdint>
#include <memory>

#include "engine/math/vector.h"
#include "engine/objects/base_list.h"
#include "game/puzzle/base_control.h"

namespace game {

// The shop's way in during a level: shown only while no hint is left, it
// opens the shop on the press and pauses the level.
class GG_STORE_BUTTON : public GG_BASE_CONTROL {
 public:
  static constexpr const char* FILE = "store_button.xml";
  static constexpr const char* EMPTY_FILE = "store_button_empty.xml";
  static constexpr const char* SHOP_WINDOW = "Shop";

  GG_STORE_BUTTON();
  ~GG_STORE_BUTTON() override;

  // The edition's switch picks the file; false only when it is missing.
  bool fReadXml(bool storeButton) { return fReadFile(storeButton ? FILE : EMPTY_FILE); }
  void fSetHintCount(int32_t count);
  void fSlideIn();
  void fSlideOut();

  void fDraw() override;
  int fUpdate() override;
  int fOnMouseMove() override;
  int fOnKeyUp(int key) override;
  int fOnKeyDown(int key) override;
  void fLoadGraphics() override;
  void fReleaseGraphics() override;

  bool fHasButton() const { return button != nullptr; }

 private:
  bool fReadRoot(pugi::xml_node root) override;

  int32_t hintCount = 0;
  float speed = 1.0f;
  ZAN::ZS_VECTOR2 shownPosition;
  ZAN::ZS_VECTOR2 hiddenPosition;
  std::unique_ptr<ZAN::ZC_GUI_BUTTON5> button;
  ZAN::ZC_BASE_LIST movers;
};

}  // namespace game
