#pragma once

#include <array>
#include <memory>
#include <string>

#include "engine/SERVICE/callback.h"
#include "engine/gui/gui_object.h"
#include "engine/gui/gui_strip.h"

namespace ZAN {

// What both panels do with the pointer and the primary button: entering
// and leaving, a press inside starts dragging, a release inside ends it with
// GE_CLICK. While dragging, a movable panel follows the pointer at the
// offset it was grabbed at and reports GE_DRAG. A release outside leaves it
// dragging.
class ZC_GUI_PANEL_BASE : public ZC_GUI_OBJECT {
 public:
  void fSetMovable(bool on) { movable = on; }
  bool fIsMovable() const { return movable; }
  bool fIsDragging() const { return dragging; }
  // Fired at every drag step; the panel owns the record (null clears it).
  void fSetDragCallback(ZS_CALLBACK* callback) { dragCallback.reset(callback); }
  const ZS_CALLBACK* fGetDragCallback() const { return dragCallback.get(); }

  ZS_GUI_EVENT_RECORD* fOnKeyUp() override;
  ZS_GUI_EVENT_RECORD* fOnKeyDown() override;
  ZS_GUI_EVENT_RECORD* fOnMouseMove() override;

 protected:
  ZC_GUI_PANEL_BASE(int id, bool movable) : ZC_GUI_OBJECT(id), movable(movable) {}
  virtual bool fHitsPointer() const = 0;

 private:
  bool movable;
  std::unique_ptr<ZS_CALLBACK> dragCallback;
  bool inside = false;
  bool dragging = false;
  int grabX = 0;
  int grabY = 0;
};

// One texture at its own size, centred on the widget's position; a size set
// after the first load stretches it.
class ZC_GUI_PANEL : public ZC_GUI_PANEL_BASE {
 public:
  ZC_GUI_PANEL(int id, const std::string& textureName);
  explicit ZC_GUI_PANEL(int id) : ZC_GUI_PANEL(id, std::string()) {}
  // Built at once on that texture, which the panel does not own.
  ZC_GUI_PANEL(int id, ZS_TEXTURE* texture);

  // Shows that texture (once built) and takes its size.
  void fSetSpriteTexture(ZS_TEXTURE* texture);

  void fDraw() override { picture.fDraw(); }
  void fSetSize(int w, int h) override;
  float fGetWidth() const override { return picture.fGetWidth(); }
  float fGetHeight() const override { return picture.fGetHeight(); }
  void fLoadResources() override;
  void fReleaseResources() override { picture.fRelease(); }

  const ZC_GUI_STRIP& fGetPicture() const { return picture; }

 protected:
  bool fHitsPointer() const override { return picture.fHit(fMouseX(), fMouseY()); }

 private:
  int width = 0;
  int height = 0;
  ZC_GUI_STRIP picture;
};

// A frame of nine parts that stretches to any size of at least its corners:
// the corners keep their size, the edges and the centre repeat their
// textures along the stretched length. The centre lies on the widget's
// position and each border part touches the matching side of it.
class ZC_GUI_PANEL9 : public ZC_GUI_PANEL_BASE {
 public:
  // Top-left, top, top-right, left, centre, right, bottom-left, bottom, bottom-right.
  static constexpr int PARTS = 9;
  using ZT_NAMES = std::array<std::string, PARTS>;

  using ZT_TEXTURES = std::array<ZS_TEXTURE*, PARTS>;

  ZC_GUI_PANEL9(int id, const ZT_NAMES& textureNames);
  explicit ZC_GUI_PANEL9(int id) : ZC_GUI_PANEL9(id, ZT_NAMES()) {}
  // Built at once on those textures, which the panel does not own.
  ZC_GUI_PANEL9(int id, const ZT_TEXTURES& textures);
  ~ZC_GUI_PANEL9() override;

  void fDraw() override;
  // At least the minimum size (the corners'); the parts stretch once built.
  void fSetSize(int w, int h) override;
  float fGetWidth() const override { return static_cast<float>(width); }
  float fGetHeight() const override { return static_cast<float>(height); }
  void fLoadResources() override;
  void fReleaseResources() override;

  const ZC_QUAD_SPRITE* fGetPart(int index) const { return parts[static_cast<size_t>(index)]->fGetSprite(); }
  const ZS_HIT_AREA* fGetHitArea() const { return hitArea.get(); }

 protected:
  bool fHitsPointer() const override { return hitArea && hitArea->fHitTest(fMouseX(), fMouseY()); }

 private:
  // The parts made, on the named textures or on the given ones.
  void fBuild(const ZT_TEXTURES* textures);
  void fStretch();

  int width = 0;
  int height = 0;
  int minWidth = 0;
  int minHeight = 0;
  std::array<std::unique_ptr<ZC_GUI_STRIP>, PARTS> parts;
  std::array<std::unique_ptr<ZS_TRANSFORM3>, PARTS> partTransforms;
  std::unique_ptr<ZS_HIT_AREA> hitArea;
};

}  // namespace ZAN
