#pragma once

#include <cstdint>

#include "engine/math/vector.h"
#include "engine/objects/hot_spot.h"
#include "engine/objects/mesh.h"
#include "engine/objects/quad_vertices.h"

namespace ZAN {

// A rectangle of a texture: the whole texture, a sub-rectangle of an atlas,
// or a sub-rectangle stored turned by a quarter turn in the atlas.
struct ZS_ATLAS_FRAME {
  ZS_TEXTURE* texture = nullptr;
  float width = 0.0f;  // pixels
  float height = 0.0f;
  float top = 0.0f;  // v of the top edge
  float right = 1.0f;  // u of the right edge
  float left = 0.0f;
  float bottom = 1.0f;
  uint8_t rotated = 0;
};

// One corner of a quad drawn from given values.
struct ZS_QUAD_CORNER {
  float x, y, u, v;
  uint32_t argb;
};

// A textured rectangle of four vertices on a mesh. It shows its atlas frame
// or any part of it; sizes and texture coordinates are written into the
// four vertices, the transform places it.
class ZC_QUAD_SPRITE : public ZC_MESH {
 public:
  // No texture, no transform, every vertex field zero (transparent black).
  ZC_QUAD_SPRITE();
  ZC_QUAD_SPRITE(ZS_TEXTURE* texture, ZS_TRANSFORM3* transform);
  // Shows what the source shows at its size; an owned transform is copied,
  // a shared one shared. Vertex colours are not copied: the copy is white.
  ZC_QUAD_SPRITE(const ZC_QUAD_SPRITE& source);
  ZC_QUAD_SPRITE& operator=(const ZC_QUAD_SPRITE&) = delete;
  ~ZC_QUAD_SPRITE();

  // The whole texture as the frame (full set-up); 1.
  int fSetTexture(ZS_TEXTURE* newTexture, ZS_TRANSFORM3* newTransform);
  // Full set-up: texture, transform, frame bounds, the frame's size, the
  // whole frame shown, opaque white. -1 for a null record or texture, else 1.
  int fSetAtlasFrame(const ZS_ATLAS_FRAME* frame, ZS_TRANSFORM3* newTransform);
  // Light set-up of a quad already set up: texture, bounds and size only;
  // follow it with fSetUvRect or fSetFrame. Null is ignored.
  void fSetAtlasFrame(const ZS_ATLAS_FRAME* frame);
  // Frees an owned transform; null makes a new default one of its own.
  void fSetTransform(ZS_TRANSFORM3* newTransform);
  // Gives up ownership of the transform (the caller takes it over); a
  // non-null argument becomes the transform.
  void fShareTransform(ZS_TRANSFORM3* newTransform);
  ZS_TRANSFORM3* fGetTransform() const { return transform; }

  void fSetFrameBounds(float left, float top, float right, float bottom);
  float fGetFrameUvWidth() const { return frameMax.x - frameMin.x; }
  // Shows the part (l, t, r, b), fractions 0..1 of the atlas frame.
  void fSetUvRect(float l, float t, float r, float b);
  void fSetUvRectPixels(int l, int t, int r, int b);
  // Vertex 0 (a, b), 1 (c, b), 2 (c, d), 3 (a, d).
  void fSetVertexUvs(float a, float b, float c, float d);
  // Vertex 1 (a, b), 2 (c, b), 3 (c, d), 0 (a, d).
  void fSetVertexUvsRotated(float a, float b, float c, float d);
  // Cell `index` of a cols x rows sheet over the frame, row by row; with
  // resize a quad sized to the whole sheet shrinks to one cell. Counts below
  // 1 change nothing.
  void fSetFrame(int cols, int rows, int index, bool resize);

  void fSetSize(int width, int height);
  void fSetSize(float width, float height);
  void fSetSize(const ZS_VECTOR2& size) { fSetSize(size.x, size.y); }
  void fSetWidth(float width) { fSetQuadWidth(quad, width); }
  void fSetHeight(float height) { fSetQuadHeight(quad, height); }
  float fGetWidth() const { return fQuadWidth(quad); }
  float fGetHeight() const { return quad[2].y - quad[0].y; }
  void fSetScaledFrameSize(float sx, float sy);
  // One texel per unit from the texture's top left (sizes truncated).
  void fFitUvToSize();
  // The same within the atlas frame, not truncated.
  void fFitUvToSizeInFrame();
  // Moves every texture coordinate inwards by d (0 means 0.01).
  void fInsetUv(float d);
  // The transform's pivot := the anchor point plus (dx, dy); computed now,
  // so set it after the size. Kinds above 8 change nothing.
  void fSetHotSpot(int kind, float dx, float dy);

  uint32_t fGetVertexColor(int index) const;
  void fSetVertexColors(uint32_t c0, uint32_t c1, uint32_t c2, uint32_t c3);
  // Every vertex gets vertex 0's red, green and blue and the alpha byte
  // trunc(alpha x 255), alpha taken in 0..1.
  void fSetAlpha(float alpha);
  // 0 clamp, 1 wrap u, 2 wrap v, 3 wrap both.
  void fSetAddressMode(uint32_t mode) { renderState.addressMode = mode & 3; }
  void fSetFilter(uint32_t filter) { renderState.filter = filter; }
  // Point filtering (result 0) when the world transform neither turns nor
  // scales; else the anisotropic filter (result 1).
  int fChooseFilter();

  // Places, crops and sizes the quad with its top left at (x, y) and draws
  // it with its world transform: one call draws one glyph or tile.
  void fDrawRect(float x, float y, float l, float t, float r, float b, int width, int height);
  // Writes the corners in vertex order, then fDraw.
  void fDrawQuad(const ZS_QUAD_CORNER (&corners)[4]);
  // The corners on screen: each vertex less the world pivot, turned by the
  // world rotation z, plus the world position; scale is not applied.
  void fGetWorldCorners(ZS_VECTOR2& c0, ZS_VECTOR2& c1, ZS_VECTOR2& c2, ZS_VECTOR2& c3) const;

  const ZT_QUAD& fGetQuad() const { return quad; }

 private:
  void fFreeOwnedTransform();

  ZT_QUAD quad;
  uint8_t ownsTransform = 0;
  ZS_VECTOR2 frameMin{0.0f, 0.0f};
  ZS_VECTOR2 frameMax{1.0f, 1.0f};
  uint8_t rotated = 0;
};

// True when the mouse is over the quad as if it were centred on its
// transform's own position (logical pixels).
bool fIsMouseInCentredQuad(const ZC_QUAD_SPRITE* quad);

}  // namespace ZAN
