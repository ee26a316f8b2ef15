#pragma once

#include <cstdint>
#include <string>

#include "engine/objects/sprite.h"
#include "engine/windows/pages_item.h"
#include "game/screens/shifted_font.h"

namespace game {

// A trophy's tile in the trophy browser: the trophy's open picture once it
// is won, else its closed picture with the coin and the bonus it pays; the
// title and the description over it. The picture is the whole tile. The
// grid draws its tiles in three passes: pictures, coins, texts.
class gItem_Trophy : public ZAN::G_PAGES_ITEM {
 public:
  gItem_Trophy(pugi::xml_node element, int index);

  int fHandleMessage(int message, float a, float b, float c, void* data) override;
  // The larger of the two pictures.
  float fGetWidth() const override;
  float fGetHeight() const override;
  // Texts, bonus and pictures of the trophy, when the list has it.
  void fLoadResources() override;
  void fReleaseResources() override;
  void fDraw() override {}
  // Won follows the trophy list; a name the list lacks keeps it.
  void fRefresh() override;

  bool fIsWon() const { return won; }
  const std::wstring& fGetTitle() const { return title; }
  const std::wstring& fGetDescription() const { return description; }
  int32_t fGetBonus() const { return bonus; }
  const ZAN::G_SPRITE& fGetOpenImage() const { return openImage; }
  const ZAN::G_SPRITE& fGetClosedImage() const { return closedImage; }

 private:
  void fDrawTexts();

  bool won = false;
  std::string trophyName;
  std::wstring title;
  std::wstring description;
  int32_t bonus = 0;
  GG_SHIFTED_FONT titleFont;
  GG_SHIFTED_FONT descriptionFont;
  GG_SHIFTED_FONT coinFont;
  ZAN::G_SPRITE closedImage;
  ZAN::G_SPRITE openImage;
  ZAN::G_SPRITE coin;
};

}  // namespace game
