#pragma once

#include <memory>
#include <string>

#include "engine/gui/gui_base_slider.h"
#include "engine/objects/quad_sprite.h"

namespace ZAN {

// A slider drawn from one strip of equal frames: three buttons of three
// frames each (idle, hovered, pressed: start, end, thumb), the start cap,
// the track piece repeated along the line, the end cap and, for the
// 13-frame kind, the fill piece repeated up to the thumb.
class ZC_STRIP_SLIDER : public ZC_BASESLIDER {
 public:
  static constexpr int FRAME_START_CAP = 9;
  static constexpr int FRAME_TRACK = 10;
  static constexpr int FRAME_END_CAP = 11;
  static constexpr int FRAME_FILL = 12;

  void fDraw() override;
  // The bar's bounding box on the screen; 0 before the sprites exist.
  float fGetWidth() const override;
  float fGetHeight() const override;

  float fGetTrackLength() const { return trackLength; }
  const ZC_QUAD_SPRITE* fGetTrack() const { return track.get(); }
  const ZC_QUAD_SPRITE* fGetThumb() const { return thumb.get(); }
  const ZC_QUAD_SPRITE* fGetStartCap() const { return startCap.get(); }
  const ZC_QUAD_SPRITE* fGetEndCap() const { return endCap.get(); }

 protected:
  ZC_STRIP_SLIDER(const ZS_SLIDER_DESCRIPTION& d, int frames);
  ZC_STRIP_SLIDER(int id, float rawMargin, float scale, int frames);
  ~ZC_STRIP_SLIDER() override;

  // Frame width in whole pixels and the frame height of that texture.
  static float fFrameWidth(const ZS_TEXTURE* texture, int frames);
  // Makes the sprites on the texture; the fill only for 13 frames.
  void fMakeSprites(ZS_TEXTURE* texture);
  // Caps, track and their turns for a line from a to b (slider space): the
  // caps at c = direction x w x scale in from the ends, the track between.
  void fPlaceAlong(const ZS_VECTOR2& a, const ZS_VECTOR2& b, float extraTrack);
  // Caps at w + 2 in from the line's own ends, the track |line| - 3w long.
  void fPlaceOnLine();
  // The buttons and caps along the line, the track across it.
  void fTurnParts();
  void fShowStates();
  void fSetAllTextures(ZS_TEXTURE* texture);
  bool fHasSprites() const { return thumb != nullptr; }
  float fTrackTurn() const;

  int frames;
  ZS_TEXTURE* texture = nullptr;
  float frameWidth = 0.0f;
  float frameHeight = 0.0f;
  float trackLength = 0.0f;
  std::unique_ptr<ZC_QUAD_SPRITE> startButton;
  std::unique_ptr<ZC_QUAD_SPRITE> endButton;
  std::unique_ptr<ZC_QUAD_SPRITE> thumb;
  std::unique_ptr<ZC_QUAD_SPRITE> startCap;
  std::unique_ptr<ZC_QUAD_SPRITE> endCap;
  std::unique_ptr<ZC_QUAD_SPRITE> track;
  std::unique_ptr<ZC_QUAD_SPRITE> fill;
  std::unique_ptr<ZS_TRANSFORM3> startCapTransform;
  std::unique_ptr<ZS_TRANSFORM3> endCapTransform;
  std::unique_ptr<ZS_TRANSFORM3> trackTransform;
  std::unique_ptr<ZS_TRANSFORM3> fillTransform;
};

// The 12-frame slider, complete from construction. Its texture comes
// acquired and is held until the slider is destroyed; its frames follow the
// parts' states on every update.
class ZC_GUI_SLIDER12 : public ZC_STRIP_SLIDER {
 public:
  // Chooses the constructor that ignores the description's scale.
  struct ZS_FIXED_SCALE {
    explicit ZS_FIXED_SCALE() = default;
  };
  static constexpr float FIXED_SCALE = 1.5f;

  // The raw margin is the frame width.
  ZC_GUI_SLIDER12(const ZS_SLIDER_DESCRIPTION& d, ZS_TEXTURE* texture);
  // The same with the scale FIXED_SCALE in place of the description's.
  ZC_GUI_SLIDER12(const ZS_SLIDER_DESCRIPTION& d, ZS_TEXTURE* texture, ZS_FIXED_SCALE);
  // No caps or track laid out until fSetLine.
  ZC_GUI_SLIDER12(int id, ZS_TEXTURE* texture, float scale);
  ~ZC_GUI_SLIDER12() override;

  using ZC_BASESLIDER::fSetLine;
  void fSetLine(const ZS_VECTOR2& start, const ZS_VECTOR2& end);
  ZS_GUI_EVENT_RECORD* fUpdate() override;
};

// The 13-frame slider with a fill from the start of the travel to the
// thumb. Built by name: it has no sprites and a provisional margin until its
// first load, which sets the margin from the texture and refits the line;
// its gate points then lie in its own space. It answers no update walk.
class ZC_GUI_SLIDER13 : public ZC_STRIP_SLIDER {
 public:
  ZC_GUI_SLIDER13(const ZS_SLIDER_DESCRIPTION& d, std::string textureName);
  explicit ZC_GUI_SLIDER13(int id);
  // Built at once on a texture already acquired, given back by the release.
  ZC_GUI_SLIDER13(const ZS_SLIDER_DESCRIPTION& d, ZS_TEXTURE* texture);

  void fSetValue(float v) override;
  using ZC_BASESLIDER::fSetLine;
  void fSetLine(const ZS_VECTOR2& start, const ZS_VECTOR2& end);
  ZS_GUI_EVENT_RECORD* fUpdate() override { return nullptr; }
  ZS_GUI_EVENT_RECORD* fOnMouseMove() override { return fFollow(ZC_BASESLIDER::fOnMouseMove()); }
  ZS_GUI_EVENT_RECORD* fOnKeyDown() override { return fFollow(ZC_BASESLIDER::fOnKeyDown()); }
  ZS_GUI_EVENT_RECORD* fOnKeyUp() override { return fFollow(ZC_BASESLIDER::fOnKeyUp()); }
  void fLoadResources() override;
  void fReleaseResources() override;

  const ZC_QUAD_SPRITE* fGetFill() const { return fill.get(); }
  float fGetFillLength() const { return fillLength; }
  const std::string& fGetTextureName() const { return textureName; }

 private:
  void fBuild(ZS_TEXTURE* newTexture);
  void fFitFill();
  ZS_GUI_EVENT_RECORD* fFollow(ZS_GUI_EVENT_RECORD* answer);

  std::string textureName;
  float fillLength = 0.0f;
};

}  // namespace ZAN
