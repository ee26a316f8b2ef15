#pragma once

#include <array>
#include <memory>

#include "engine/gui/gui_object.h"
#include "engine/gui/hit_area.h"
#include "engine/objects/quad_sprite.h"

namespace ZAN {

// A scroll bar that only draws: two end buttons, a thumb, two caps and a
// track from a strip of twelve frames, each part on a transform nested in
// the bar's, with debug squares over the three round hit areas. Nothing
// places its ends, so they stay at the bar's origin. It takes no input and
// loads nothing; its texture goes to the release slot when it is deleted.
class ZC_GUI_SCROLL_BAR12 : public ZC_GUI_OBJECT {
 public:
  static constexpr float HIT_RADIUS = 15.0f;
  static constexpr int FRAMES = 12;

  ZC_GUI_SCROLL_BAR12(int id, ZS_TEXTURE* texture);
  ~ZC_GUI_SCROLL_BAR12() override;

  void fDraw() override;

  // Start button, end button, thumb, start cap, end cap, track.
  const ZC_QUAD_SPRITE& fGetPart(int index) const { return *parts[static_cast<size_t>(index)]; }

 private:
  enum { START, END, THUMB, START_CAP, END_CAP, TRACK, PARTS };
  // Start, end and thumb; each with its hit area.
  static constexpr int BUTTONS = 3;

  void fLayOut();

  ZS_TEXTURE* texture;
  std::array<int, BUTTONS> states{};
  std::array<std::unique_ptr<ZC_QUAD_SPRITE>, PARTS> parts;
  std::array<std::unique_ptr<ZS_TRANSFORM3>, PARTS> partTransforms;
  std::array<std::unique_ptr<ZS_HIT_AREA>, BUTTONS> hitAreas;
  ZS_VECTOR2 startCapOffset;
  ZS_VECTOR2 direction;
};

}  // namespace ZAN
