#pragma once

#include <pugixml.hpp>

#include <memory>
#include <string>

#include "engine/objects/base.h"
#include "engine/objects/font_list.h"
#include "engine/objects/sprite.h"

namespace game {

// A tile of a paged grid drawn from a three-frame strip: state 0 shows frame
// 0 with frame 2 (the lock) over it, state 1 frame 0 and state 2 frame 1,
// each of the last two with the picture over the tile. A release of the
// primary button over the tile clicks it. Unlike the engine's page items it
// answers -1 to every message it does not handle. Without a background it
// measures 0 x 0, draws nothing, is never hit and keeps state 0.
class GG_PAGE_ITEM : public ZAN::ZC_BASE {
 public:
  GG_PAGE_ITEM(pugi::xml_node element, int index);

  int fHandleMessage(int message, float a, float b, float c, void* data) override;
  virtual void fDraw();
  virtual int fUpdate() { return -1; }
  // RC_STOP for key 1 over the tile, else -1.
  virtual int fOnKeyUp(int key);
  virtual int fOnKeyDown(int) { return -1; }
  virtual int fOnMouseMove() { return -1; }
  // One frame of the strip fills the sprite.
  virtual void fLoadResources();
  virtual void fReleaseResources();
  // 0, 1 or 2; other values are ignored. The value passed.
  virtual int fSetState(int value);
  // The rectangle centred on the background's world position, edges included.
  virtual bool fHitTest() const;

  void fSetText(const std::wstring& value) { text = value; }
  int fGetState() const { return state; }

  const ZAN::G_SPRITE* fGetBackground() const { return background.get(); }
  const ZAN::G_SPRITE* fGetPicture() const { return picture.get(); }

 protected:
  // The text's place: the background's world position plus the text shift.
  void fTextPoint(int& x, int& y) const;
  // The font and alignment the item prints with: the "font" attribute's in
  // white with that alignment, else the reference's; null without either.
  ZAN::ZC_BITMAP_FONT* fTextFont(int attributeAlignment) const;

  int state = 0;
  std::unique_ptr<ZAN::G_SPRITE> background;
  std::unique_ptr<ZAN::G_SPRITE> picture;
  std::wstring text;
  int textShiftX = 0;
  int textShiftY = 0;
  ZAN::ZC_BITMAP_FONT* font = nullptr;
  ZAN::ZS_FONT_REF fontRef;
};

}  // namespace game
