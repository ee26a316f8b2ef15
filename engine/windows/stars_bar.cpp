/*
 * Reads a star bar's settings and draws its row of stars. fLoadResources builds the row from the
 * settings and the texture, so fDraw shows nothing before it. Each star's place has the bar's
 * transform as parent, so moving the bar moves the whole row.
 */
#include "engine/windows/stars_bar.h"

#include <algorithm>

#include "engine/render/texture.h"

namespace ZAN {

bool fReadStarsBarSettings(pugi::xml_node element, ZS_STARS_BAR_SETTINGS& settings) {
  // decimals and names are paired by index, so a new entry needs the same position in both and a
  // higher loop limit.
  float* const decimals[] = {&settings.time,  &settings.amplitude, &settings.frequency,
                             &settings.decay, &settings.startSize, &settings.endSize};
  const char* const names[] = {"time", "amplitude", "frequency", "decay", "start_size", "end_size"};
  for (size_t i = 0; i < 6; ++i) {
    pugi::xml_attribute value = element.attribute(names[i]);
    if (!value) return false;
    *decimals[i] = value.as_float();
  }
  pugi::xml_attribute drawEmpty = element.attribute("draw_empty");
  if (!drawEmpty) return false;
  settings.drawEmpty = drawEmpty.as_bool();
  pugi::xml_attribute starsMax = element.attribute("stars_max");
  if (!starsMax) return false;
  const int count = starsMax.as_int();
  if (count < 0 || count > STARS_BAR_MAX) return false;
  settings.starsMax = count;
  pugi::xml_node place = element.child("TRANSFORM");
  if (!place) return false;
  settings.transform.fParse(place.text().as_string());
  return true;
}

// If reading stops before stars_max, starsMax keeps its 0 and the row stays empty.
gStarsBar::gStarsBar(pugi::xml_node element) { fReadStarsBarSettings(element, settings); }

gStarsBar::gStarsBar(const ZS_STARS_BAR_SETTINGS& settings) : settings(settings) {}

gStarsBar::~gStarsBar() { animators.fDeleteAll(); }

void gStarsBar::fLoadResources(ZS_TEXTURE* texture) {
  // One star is half the texture: 64 pixels give a width of 32 and stars at 0, 32, 64.
  const float width = texture != nullptr ? static_cast<float>(texture->size.x) * 0.5f : 0.0f;
  filled.fSetTexture(texture, &settings.transform);
  filled.fSetWidth(width);
  filled.fSetUvRect(0.0f, 0.0f, 0.5f, 1.0f);
  empty.fSetTexture(texture, &settings.transform);
  empty.fSetWidth(width);
  empty.fSetUvRect(0.5f, 0.0f, 1.0f, 1.0f);
  stars.clear();
  // A record asks for any number; the row is bounded all the same.
  const int count = std::clamp(settings.starsMax, 0, STARS_BAR_MAX);
  for (int i = 0; i < count; ++i) {
    // Each star is allocated on its own so that its place keeps its address when the vector grows;
    // the image is given a pointer to it.
    auto star = std::make_unique<ZS_STAR>();
    star->place.parent = &settings.transform;
    star->place.fSetPosition(static_cast<float>(i) * width, 0.0f, 0.0f);
    star->image = std::make_unique<ZC_QUAD_SPRITE>(filled);
    // The copied image still refers to the bar's transform; without this the stars would all be
    // drawn on one spot.
    star->image->fSetTransform(&star->place);
    stars.push_back(std::move(star));
  }
}

void gStarsBar::fDraw() {
  for (const auto& star : stars) star->image->fDrawWorld();
}

}  // namespace ZAN
