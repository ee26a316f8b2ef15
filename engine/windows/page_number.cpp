/*
 * Steps a current page index that stays put at either end, and draws the pages as a row of dots
 * placed by a transform.
 */
#include "engine/windows/page_number.h"

#include "engine/objects/hot_spot.h"
#include "engine/render/texture.h"

namespace ZAN {

ZC_PAGE_NUMBER::ZC_PAGE_NUMBER(pugi::xml_node element) : dot(element.attribute("file").as_string()) {
  if (pugi::xml_node place = element.child("TRANSFORM")) transform.fParse(place.text().as_string());
}

ZC_PAGE_NUMBER::ZC_PAGE_NUMBER(const std::string& textureName) : dot(textureName) {}

uint32_t ZC_PAGE_NUMBER::fNextPage() {
  // The test for 2 pages also keeps the unsigned pageCount - 1 from wrapping round when there are
  // none.
  if (pageCount >= 2 && current < pageCount - 1) ++current;
  return current;
}

uint32_t ZC_PAGE_NUMBER::fPreviousPage() {
  if (current > 0) --current;
  return current;
}

void ZC_PAGE_NUMBER::fLoadResources() {
  dot.fLoadTexture();
  if (const ZS_TEXTURE* texture = dot.fGetTexture()) dot.fSetWidth(static_cast<float>(texture->size.x / 2));
  dot.fSetHotSpot(HS_ML, 0.0f, 0.0f);
}

void ZC_PAGE_NUMBER::fDraw() {
  if (pageCount < 2) return;
  const ZS_TRANSFORM3 world = transform.fGetWorld();
  const float w = dot.fGetWidth();
  // pageCount / 2 is a whole number: at w = 10, 4 dots span -20 to 20 around the position and 5
  // span -20 to 30.
  const float left = world.position.x - w * static_cast<float>(pageCount / 2);
  for (uint32_t i = 0; i < pageCount; ++i) {
    dot.fSetGridCell(2, 1, i == current ? 0 : 1);
    dot.fDrawAt(left + w * static_cast<float>(i), world.position.y, 0.0f, 1.0f, 1.0f);
  }
}

}  // namespace ZAN
