#pragma once

#include <pugixml.hpp>

#include <cstdint>
#include <string>

#include "engine/math/transform.h"
#include "engine/objects/sprite.h"

namespace ZAN {

// The row of dots under a paged grid: one per page, the current one drawn
// from the left half of the dot texture, the others from its right half.
// Nothing is drawn below 2 pages.
class ZC_PAGE_NUMBER {
 public:
  // The dot texture from the attribute "file", the place from the child
  // TRANSFORM (twelve numbers) when present.
  explicit ZC_PAGE_NUMBER(pugi::xml_node element);
  explicit ZC_PAGE_NUMBER(const std::string& textureName);

  // The current page is not moved into the new range.
  void fSetPageCount(uint32_t count) { pageCount = count; }
  void fSetPosition(float x, float y) { transform.fSetPosition(x, y, 0.0f); }
  void fSetParentTransform(ZS_TRANSFORM3* parent) { transform.parent = parent; }
  // One dot on (back) within the pages; the current page.
  uint32_t fNextPage();
  uint32_t fPreviousPage();
  void fReset() { current = 0; }
  uint32_t fGetCurrentPage() const { return current; }
  uint32_t fGetPageCount() const { return pageCount; }

  // The texture; a dot is half its width, anchored at its left edge.
  void fLoadResources();
  void fReleaseResources() { dot.fReleaseTexture(); }
  // Dot i's left edge at x - w * (count / 2) + w * i of the world position.
  void fDraw();

  const ZS_TRANSFORM3& fGetTransform() const { return transform; }
  const G_SPRITE& fGetDot() const { return dot; }

 private:
  ZS_TRANSFORM3 transform;
  uint32_t pageCount = 0;
  uint32_t current = 0;
  G_SPRITE dot;
};

}  // namespace ZAN
