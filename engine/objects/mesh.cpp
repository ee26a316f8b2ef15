/*
 * Keeps a vertex array, a texture, a render state and a transform together and hands them to the
 * global renderer. The draw methods differ in the world matrix they set first; fDrawBatched sets
 * none and draws under whatever matrix the renderer holds. Without a renderer nothing is drawn.
 * The setters of position, rotation and scale do nothing while there is no transform, whereas
 * fCopyTransform makes one.
 */
#include "engine/objects/mesh.h"

#include "engine/math/transform.h"
#include "engine/render/renderer.h"

namespace ZAN {

ZC_MESH::ZC_MESH(ZS_VERTEX* vertices, int vertexCount, ZS_TEXTURE* texture, ZS_TRANSFORM3* transform,
                 uint16_t* indices, int indexCount)
    : texture(texture), transform(transform) {
  geometry.fSet(vertices, vertexCount, indices, indexCount);
}

// The flag makes the destructor free the array allocated here; the other constructor leaves it
// false because its array comes from the caller.
ZC_MESH::ZC_MESH(int vertexCount, ZS_TEXTURE* texture, ZS_TRANSFORM3* transform, uint16_t* indices,
                 int indexCount)
    : texture(texture), transform(transform), ownsVertices(true) {
  geometry.fAllocate(vertexCount);
  geometry.fSetIndices(indices, indexCount);
}

ZC_MESH::~ZC_MESH() {
  if (ownsVertices) geometry.fFreeVertices();
}

void ZC_MESH::fDrawBatched() {
  if (zcRENDERER == nullptr) return;
  zcRENDERER->fDrawBatched(geometry.vertices, texture, &renderState, geometry.vertexCount, geometry.indices,
                           geometry.indexCount);
}

void ZC_MESH::fDraw() {
  if (transform != nullptr && zcRENDERER != nullptr) zcRENDERER->fSetWorldTransform(transform);
  fDrawBatched();
}

void ZC_MESH::fDrawWorld() {
  if (transform != nullptr && zcRENDERER != nullptr) {
    // The folded result is a local copy, so the mesh's own transform and its parent link stay as
    // they are.
    const ZS_TRANSFORM3 world = transform->fGetWorld();
    zcRENDERER->fSetWorldTransform(&world);
  }
  fDrawBatched();
}

void ZC_MESH::fDrawTransformed() {
  if (zcRENDERER == nullptr) return;
  if (transform != nullptr) zcRENDERER->fSetWorldTransform(transform);
  zcRENDERER->fDrawTransformed(geometry.vertices, texture, &renderState, geometry.vertexCount, geometry.indices,
                               geometry.indexCount);
}

void ZC_MESH::fDrawAt(float x, float y, float rotationZ, float scaleX, float scaleY) {
  if (transform == nullptr) return;
  // These copies must be taken before the setters below overwrite the transform, which other
  // holders of the same pointer also see.
  const ZS_VECTOR3 position = transform->position;
  const ZS_VECTOR3 rotation = transform->rotation;
  const ZS_VECTOR3 scale = transform->scale;
  transform->fSetPosition(x, y, 0);
  transform->fSetRotation(0, 0, rotationZ);
  transform->fSetScale(scaleX, scaleY == 0.0f ? scaleX : scaleY, 1);
  if (zcRENDERER != nullptr) zcRENDERER->fSetWorldTransform(transform);
  fDrawBatched();
  transform->fSetPosition(position.x, position.y, 0);
  transform->rotation = rotation;
  transform->fSetScale(scale.x, scale.y, 1);
}

int ZC_MESH::fSetTexture(ZS_TEXTURE* newTexture) {
  if (geometry.fIsEmpty()) return -1;
  // Flag and pointer change together, so a null texture also switches the render state to
  // untextured drawing.
  renderState.textured = newTexture != nullptr;
  texture = newTexture;
  return 1;
}

void ZC_MESH::fSetPosition(float x, float y, float z) {
  if (transform != nullptr) transform->fSetPosition(x, y, z);
}

void ZC_MESH::fSetX(float x) {
  if (transform != nullptr) transform->position.x = x;
}

void ZC_MESH::fSetY(float y) {
  if (transform != nullptr) transform->position.y = y;
}

void ZC_MESH::fSetRotationZ(float angle) {
  if (transform != nullptr) transform->fSetRotationZ(angle);
}

void ZC_MESH::fSetScale(float sx, float sy, float sz) {
  if (transform != nullptr) transform->fSetScale(sx, sy == 0.0f ? sx : sy, sz);
}

void ZC_MESH::fSetVertexColor(uint32_t argb, int index) {
  if (ZS_VERTEX* vertex = geometry.fGetVertex(index)) vertex->fSetColor(argb);
}

ZS_TRANSFORM3* ZC_MESH::fReplaceTransform(ZS_TRANSFORM3* newTransform) {
  // A null result therefore means either that nothing was changed or that the mesh had no
  // transform before.
  if (newTransform == nullptr) return nullptr;
  ZS_TRANSFORM3* previous = transform;
  transform = newTransform;
  return previous;
}

void ZC_MESH::fCopyTransform(const ZS_TRANSFORM3& source) {
  if (transform == nullptr) {
    // madeTransform owns the object while transform merely points at it, so replacing the pointer
    // later does not lose the allocation.
    madeTransform = std::make_unique<ZS_TRANSFORM3>();
    transform = madeTransform.get();
  }
  transform->pivot = source.pivot;
  transform->rotation = source.rotation;
  transform->scale = source.scale;
  transform->position = source.position;
}

ZS_RENDER_STATE fQuadRenderState() {
  ZS_RENDER_STATE state;
  state.alphaBlend = 1;
  state.filter = ZS_RENDER_STATE::FILTER_ANISOTROPIC;
  state.textured = 1;
  state.primitive = ZS_RENDER_STATE::PRIMITIVE_TRIANGLES;
  return state;
}

}  // namespace ZAN
