#pragma once

#include <memory>
#include <string>

#include "engine/SERVICE/callback.h"
#include "engine/gui/gui_object.h"
#include "engine/math/vector.h"
#include "engine/objects/quad_sprite.h"

namespace ZAN {

// A value between a minimum and a maximum with its fraction of the range.
// Every value operation clamps, refreshes the drawing and then fires the
// completion record once each time the value comes up to the maximum.
class ZC_BASEPROGRESS : public ZC_GUI_OBJECT {
 public:
  explicit ZC_BASEPROGRESS(int id) : ZC_BASEPROGRESS(id, 0.0f, 100.0f) {}
  ZC_BASEPROGRESS(int id, float min, float max);
  ~ZC_BASEPROGRESS() override;

  // Neither the value nor the drawing changes.
  void fSetRange(float newMin, float newMax);
  // Raised to min, then lowered to max (max wins an inverted range).
  void fSetValue(float v);
  void fSetPercent(float p);
  void fAddValue(float d) { fSetValue(value + d); }
  void fAddPercent(float d) { fSetPercent(fraction * 100.0f + d); }
  float fGetMin() const { return min; }
  float fGetMax() const { return max; }
  float fGetValue() const { return value; }
  float fGetPercent() const { return fraction * 100.0f; }
  bool fHasReachedMax() const { return reachedMax; }
  // Fired with the bar as argument; the bar owns the record.
  void fSetCompletionCallback(ZS_CALLBACK* callback) { completion.reset(callback); }
  const ZS_CALLBACK* fGetCompletionCallback() const { return completion.get(); }
  void fSetRotation(float angle) { transform->fSetRotationZ(angle); }

  // Brings the drawing up to the fraction, then fires or re-arms.
  virtual void fRefresh() = 0;

 protected:
  // Fires once on reaching the maximum; re-armed below it.
  void fComplete();
  float fGetFraction() const { return fraction; }

 private:
  bool reachedMax = false;
  float min;
  float max;
  float value;
  float fraction = 0.0f;
  bool armed = true;
  std::unique_ptr<ZS_CALLBACK> completion;
};

// A track with a fill growing from its left edge: the texture's left half
// is the empty track, its right half the fill, shown unstretched up to the
// fraction. The sprites exist from the first load; a size set before it is
// kept for them.
class ZC_GUI_PROGRESS_BAR : public ZC_BASEPROGRESS {
 public:
  ZC_GUI_PROGRESS_BAR(int id, const std::string& textureName);
  // Built at once on that texture.
  ZC_GUI_PROGRESS_BAR(int id, ZS_TEXTURE* texture);

  void fRefresh() override;
  void fDraw() override;
  void fSetSize(int w, int h) override;
  float fGetWidth() const override { return static_cast<float>(width); }
  float fGetHeight() const override { return static_cast<float>(height); }
  void fLoadResources() override;
  void fReleaseResources() override;

  const ZC_QUAD_SPRITE* fGetFill() const { return fill.get(); }

 private:
  void fBuild(ZS_TEXTURE* texture);

  int width = 0;
  int height = 0;
  bool sizeSet = false;
  std::string textureName;
  std::unique_ptr<ZC_QUAD_SPRITE> track;
  std::unique_ptr<ZC_QUAD_SPRITE> fill;
  std::unique_ptr<ZS_TRANSFORM3> fillTransform;
};

// A sheet of columns x rows equal cells whose shown cell follows the value:
// the first at fraction 0, the last only at 1. The texture comes acquired
// and is held for the bar's whole life.
class ZC_GUI_ANIMATION_BAR : public ZC_BASEPROGRESS {
 public:
  // Columns, rows and frames below 1 count as 1.
  ZC_GUI_ANIMATION_BAR(int id, ZS_TEXTURE* texture, int columns, int rows, int frames);

  void fRefresh() override;
  void fDraw() override { sprite->fDrawWorld(); }
  void fSetSize(int w, int h) override;
  float fGetWidth() const override { return sprite->fGetWidth(); }
  float fGetHeight() const override { return sprite->fGetHeight(); }
  ZS_VECTOR2 fGetSize() const { return {static_cast<float>(width), static_cast<float>(height)}; }

  const ZC_QUAD_SPRITE& fGetSprite() const { return *sprite; }

 private:
  int columns;
  int rows;
  int lastFrame;
  int width = 0;
  int height = 0;
  std::unique_ptr<ZC_QUAD_SPRITE> sprite;
};

}  // namespace ZAN
