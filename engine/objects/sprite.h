#pragma once

#include <pugixml.hpp>

#include <cstdint>
#include <string>

#include "engine/math/color.h"
#include "engine/objects/hot_spot.h"
#include "engine/objects/mesh.h"
#include "engine/objects/quad_vertices.h"

namespace ZAN {

// The engine's textured game object: a quad whose image is a resource named
// by file, fetched from the repository by fLoadTexture and given back by
// fReleaseTexture, placed by a transform and anchored by a hot spot. Without
// a real image it holds the renderer's default texture, which counts as none.
class G_SPRITE : public ZC_MESH {
 public:
  G_SPRITE();
  explicit G_SPRITE(const std::string& file);
  explicit G_SPRITE(pugi::xml_node node);
  // Copies placement, size, hot spot and file; a held texture is fetched
  // again for the copy. Vertex colours and texture coordinates are not copied.
  G_SPRITE(const G_SPRITE& source);
  G_SPRITE& operator=(const G_SPRITE& source);
  virtual ~G_SPRITE();

  // Reads a sprite element: the children FILE, HOT_SPOT, POS, TRANSFORM,
  // COLOR and SIZE, in that order whatever the document's order.
  virtual void fReadXml(pugi::xml_node node);
  // Only while it holds no image and has a file name.
  virtual void fLoadTexture();
  // Only while it holds an image; the size stays.
  virtual void fReleaseTexture();

  bool fHasTexture() const;
  const std::string& fGetFile() const { return file; }
  // Stores the name; a held image is released and the new one loaded.
  void fSetFile(const std::string& name);
  // The first real image sizes a sprite that has no size yet; every texture
  // re-applies the hot spot.
  void fSetTexture(ZS_TEXTURE* newTexture);
  // With the world transform (parents folded in).
  void fDraw() { fDrawWorld(); }

  float fGetWidth() const { return width; }
  float fGetHeight() const { return height; }
  void fSetWidth(float newWidth);
  void fSetHeight(float newHeight);
  void fSetSize(float newWidth, float newHeight);
  // Stores the kind; kinds above 8 move nothing.
  void fSetHotSpot(int kind, float dx, float dy);
  int fGetHotSpot() const { return hotSpot; }
  using ZC_MESH::fSetColor;
  uint32_t fGetColor() const { return quad[0].color.fToArgb(); }
  // Texture coordinates over the whole texture: 0 (l, t), 1 (r, t), 2 (r, b), 3 (l, b).
  void fSetUvRect(float l, float t, float r, float b) { fSetQuadUvs(quad, l, t, r, b); }
  void fSetUvRectPixels(int l, int t, int r, int b);
  // Cell `index` of a cols x rows sheet, row by row; counts below 1 change nothing.
  void fSetGridCell(int cols, int rows, int index);
  void fFitUvToSize();
  // Over the unturned, unscaled rectangle at the world position less the pivot.
  bool fIsMouseOver() const;
  // For a sprite that owns its transform: frees it and owns the argument.
  void fAdoptTransform(ZS_TRANSFORM3* newTransform);
  ZS_TRANSFORM3* fGetTransform() const { return transform; }
  const ZT_QUAD& fGetQuad() const { return quad; }

 protected:
  // The renderer's default texture (null without a renderer).
  static ZS_TEXTURE* fDefaultTexture();

 private:
  void fCopyFrom(const G_SPRITE& source);
  void fFreeOwnedTransform();

  ZT_QUAD quad;
  std::string file;
  float width = -1.0f;  // -1: take it from the texture
  float height = -1.0f;
  int hotSpot = HS_MID;
  uint8_t ownsTransform = 1;
};

}  // namespace ZAN
