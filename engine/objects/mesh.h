#pragma once

#include <cstdint>
#include <memory>

#include "engine/math/color.h"
#include "engine/render/geometry.h"
#include "engine/render/render_state.h"

namespace ZAN {

struct ZS_TEXTURE;
struct ZS_TRANSFORM3;

// The drawable core of every textured object: a geometry, a texture, a
// render state and a transform, drawn through the renderer's batch. The
// texture and the transform are not owned; a vertex array the mesh allocated
// itself is.
class ZC_MESH {
 public:
  // Takes the arrays, texture and transform as they are; cleared render state.
  ZC_MESH(ZS_VERTEX* vertices, int vertexCount, ZS_TEXTURE* texture, ZS_TRANSFORM3* transform,
          uint16_t* indices, int indexCount);
  // Allocates vertexCount opaque white vertices of its own (their other
  // fields are left for the caller to write) and takes the index array.
  ZC_MESH(int vertexCount, ZS_TEXTURE* texture, ZS_TRANSFORM3* transform, uint16_t* indices, int indexCount);
  ~ZC_MESH();
  ZC_MESH(const ZC_MESH&) = delete;
  ZC_MESH& operator=(const ZC_MESH&) = delete;

  // Batched under the renderer's current world matrix.
  void fDrawBatched();
  // The transform's own values (parent ignored) become the world matrix.
  void fDraw();
  // The transform's world form (parent chain folded in) becomes the world
  // matrix; without a transform the current one is used.
  void fDrawWorld();
  // As fDraw, drawn at once instead of batched.
  void fDrawTransformed();
  // Draws once at that place, rotation and scale, then restores the
  // transform's values; position z ends at 0 and scale z at 1. A scale y of
  // 0 means scale x. Needs a transform.
  void fDrawAt(float x, float y, float rotationZ, float scaleX, float scaleY);

  ZS_TEXTURE* fGetTexture() const { return texture; }
  // -1 without a vertex array; else stores it (null: untextured) and gives 1.
  int fSetTexture(ZS_TEXTURE* newTexture);
  bool fIsEmpty() const { return geometry.fIsEmpty(); }

  void fSetPosition(float x, float y, float z);
  void fSetX(float x);
  void fSetY(float y);
  void fSetRotationZ(float angle);
  // An sy of exactly 0 is replaced by sx.
  void fSetScale(float sx, float sy, float sz);
  void fSetColor(uint32_t argb) { geometry.fSetColor(argb); }
  void fSetColor(const ZS_COLOR& color) { geometry.fSetColor(color.fToArgb()); }
  void fSetVertexColor(uint32_t argb, int index);

  // A non-null transform replaces the pointer and the previous one is
  // returned; null changes nothing and gives null.
  ZS_TRANSFORM3* fReplaceTransform(ZS_TRANSFORM3* newTransform);
  void fSetTransformPointer(ZS_TRANSFORM3* newTransform) { transform = newTransform; }
  // Copies pivot, rotation, scale and position (the parent link stays);
  // without a transform the mesh makes a default one of its own first.
  void fCopyTransform(const ZS_TRANSFORM3& source);

  const ZS_GEOMETRY& fGetGeometry() const { return geometry; }
  // The vertex list colour animators act on.
  ZS_GEOMETRY& fGetGeometry() { return geometry; }
  const ZS_RENDER_STATE& fGetRenderState() const { return renderState; }
  ZS_RENDER_STATE& fGetRenderState() { return renderState; }

 protected:
  // For the quad classes, which give the mesh their own four vertices.
  ZC_MESH() = default;

  ZS_GEOMETRY geometry;
  ZS_TEXTURE* texture = nullptr;
  ZS_RENDER_STATE renderState;
  ZS_TRANSFORM3* transform = nullptr;

 private:
  bool ownsVertices = false;
  std::unique_ptr<ZS_TRANSFORM3> madeTransform;  // made by fCopyTransform
};

// The render state textured quads start with: alpha blending, the
// anisotropic (or linear) filter, textured triangles.
ZS_RENDER_STATE fQuadRenderState();

}  // namespace ZAN
