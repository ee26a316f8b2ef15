#pragma once

#include <pugixml.hpp>

#include <memory>
#include <vector>

#include "engine/math/transform.h"
#include "engine/objects/base_list.h"
#include "engine/objects/quad_sprite.h"

namespace ZAN {

// What a star bar is built from. Only the number of stars and the place
// change what it shows; the rest is kept as read.
struct ZS_STARS_BAR_SETTINGS {
  float time = 0.0f;
  float amplitude = 0.0f;
  float frequency = 0.0f;
  float decay = 0.0f;
  float startSize = 0.0f;
  float endSize = 0.0f;
  bool drawEmpty = false;
  int starsMax = 0;
  ZS_TRANSFORM3 transform;
};

// The most stars a bar draws: a bar asked for more draws this many.
constexpr int STARS_BAR_MAX = 100;

// Reads the attributes time, amplitude, frequency, decay, start_size,
// end_size, draw_empty and stars_max, then the child TRANSFORM, in that
// order; false at the first one missing, the values before it read. A
// stars_max outside 0 .. STARS_BAR_MAX is refused as a missing one is.
bool fReadStarsBarSettings(pugi::xml_node element, ZS_STARS_BAR_SETTINGS& settings);

// A row of star images on the bar's transform: the left half of the star
// texture (the filled star) once per star, side by side from the bar's place.
class gStarsBar {
 public:
  explicit gStarsBar(pugi::xml_node element);
  explicit gStarsBar(const ZS_STARS_BAR_SETTINGS& settings);
  ~gStarsBar();
  gStarsBar(const gStarsBar&) = delete;
  gStarsBar& operator=(const gStarsBar&) = delete;

  // Both halves of the texture, and the row of stars made anew; the texture
  // stays the caller's.
  void fLoadResources(ZS_TEXTURE* texture);
  void fLoadResources(ZS_TEXTURE& texture) { fLoadResources(&texture); }
  // Kept; nothing draws differently for it.
  void fSetStyle(int value) { style = value; }
  // The bar neither animates nor gives anything back: these do nothing.
  void fStart() {}
  void fStop() {}
  void fReset() {}
  void fSetShown(int) {}
  void fReleaseResources() {}
  void fSetPosition(float x, float y) { settings.transform.fSetPosition(x, y, 0.0f); }
  void fUpdate() { animators.fUpdate(); }
  void fDraw();

  const ZS_STARS_BAR_SETTINGS& fGetSettings() const { return settings; }
  size_t fGetStarCount() const { return stars.size(); }

 private:
  // A star of the row: a copy of the filled image on a place of its own
  // within the bar.
  struct ZS_STAR {
    ZS_TRANSFORM3 place;
    std::unique_ptr<ZC_QUAD_SPRITE> image;
  };

  ZC_BASE_LIST animators;
  ZS_STARS_BAR_SETTINGS settings;
  ZC_QUAD_SPRITE filled;
  ZC_QUAD_SPRITE empty;
  int style = 4;
  std::vector<std::unique_ptr<ZS_STAR>> stars;
  // Never filled; freed with the bar.
  std::vector<std::unique_ptr<ZS_STAR>> spare;
};

}  // namespace ZAN
